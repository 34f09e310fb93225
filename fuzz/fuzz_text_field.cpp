// Any UTF-8 typed into a text field, in pieces, with backspaces (byte 0x7f) and a length limit
// from the first byte: the field's text stays clean, whole characters within the limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "engine/core/Ref.h"
#include "engine/nodes/TextField.h"
#include "engine/services/Log.h"
#include "engine/text/Utf8.h"

using engine::TextField;
using engine::Utf8;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t limit = data[0] % 40;
    {
        engine::RefPtr<TextField> field(TextField::create("Name", "fonts/NanumGothic.ttf", 28, {200, 35}));
        if (limit > 0) field->setMaxLength(limit);
        std::string piece;
        auto typePiece = [&] {
            if (!piece.empty()) field->insertText(piece);
            piece.clear();
        };
        for (size_t i = 1; i < size; ++i) {
            const char c = static_cast<char>(data[i]);
            if (c == '\x7f') {
                typePiece();
                field->deleteBackward();
            } else if (c == '\x1e') {
                typePiece();  // a piece boundary, as the keyboard delivers text
            } else {
                piece += c;
            }
        }
        typePiece();
        const std::string text = field->getString();
        if (Utf8::sanitize(text) != text) std::abort();
        if (limit > 0 && Utf8::characterCount(text) > limit) std::abort();
        if (field->getCharacterCount() != Utf8::characterCount(text)) std::abort();
    }
    engine::AutoreleasePool::drain();
    return 0;
}
