/*
 * Builds the outgoing links by joining the header's base strings with the store identifier. The
 * two share links carry the whole store page as a single query value, so it passes through
 * encodeQueryValue first.
 */
#include "platform/GameLinks.h"

namespace hullcraft {

std::string GameLinks::storePage() { return std::string(kStorePageBase) + kStoreId; }

std::string GameLinks::storeAppPage() { return std::string(kStoreAppBase) + kStoreId; }

std::string GameLinks::facebookShare() {
    return std::string(kFacebookHost) + "sharer/sharer.php?u=" + encodeQueryValue(storePage()) +
           "&t=" + encodeQueryValue(kGameName);
}

std::string GameLinks::twitterShare() {
    return std::string(kTwitterHost) + "intent/tweet?source=webclient&text=" + encodeQueryValue(storePage());
}

std::string GameLinks::encodeQueryValue(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so a UTF-8 byte above 0x7F shifts to an index from 0 to 15 below; a negative
        // char would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // High four bits first: ':' is 0x3A and becomes "%3A".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace hullcraft
