/*
 * Boots a headless session and drives it in one loop: the player acts, the game steps one frame,
 * the log takes notes, and then the stop conditions are tested. Times in the loop are game seconds
 * read from the session; only the cost of the run is measured in processor time. The result is
 * gathered from the game and the player after the loop ends.
 */
#include "Autoplay.h"

#include <ctime>

#include "SteadyPlayer.h"
#include "engine/services/DeviceLanguage.h"
#include "session/HeadlessSession.h"
#include "state/StateHash.h"

namespace autoplay {
namespace {

constexpr double kMinute = 60.0;
constexpr double kProgressEvery = 600.0;  // game seconds between progress reports

double cpuNow() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

Autoplay::Autoplay(const AutoplayOptions& options, const std::string& defaultAssets, const std::string& defaultDataRoot)
    : m_options(options) {
    session::SessionSetup setup;
    setup.seed = options.seed;
    setup.clock = options.clock;
    setup.storePath = options.storePath;
    setup.language = engine::DeviceLanguage::English;
    setup.assetsDir = options.assetsDir.empty() ? defaultAssets : options.assetsDir;
    setup.dataRoot = options.dataRoot.empty() ? defaultDataRoot : options.dataRoot;
    m_game = std::make_unique<session::HeadlessSession>(setup);
    // The player is built on the session, so the session has to exist first.
    m_player = std::make_unique<SteadyPlayer>(*m_game);
    m_player->setTrace(options.trace);
}

// Defined here because the header only forward-declares the session and the player, and unique_ptr
// needs the complete types to delete them.
Autoplay::~Autoplay() = default;

RunResult Autoplay::run(const std::function<void(double, const std::string&)>& progress) {
    RunResult result;
    const double cpuStart = cpuNow();
    // Zero stands for no limit; 1.5 hours gives 5400 seconds.
    const double limit = m_options.hours > 0.0 ? m_options.hours * 3600.0 : 0.0;
    const double stuckAfter = m_options.stuckHours * 3600.0;
    double nextMinute = kMinute;
    double nextProgress = 0.0;
    double lastScene = 0.0;
    m_game->launch();
    for (;;) {
        m_player->beforeFrame();
        m_game->step(m_options.step);
        const double now = m_game->gameSeconds();
        if (m_player->isPlaying()) {
            m_log.observe(now);  // from the first playing game scene: what came with the game is no purchase
        }
        // The small tolerance absorbs rounding in the summed steps: a clock at 59.9999999 still
        // counts as the full minute instead of slipping to the next frame.
        if (now + 1e-6 >= nextMinute) {
            m_log.minute(now);
            nextMinute += kMinute;
        }
        // The first report comes on the first frame, as nextProgress starts at zero.
        if (progress && now >= nextProgress) {
            progress(now, m_player->where());
            nextProgress = now + kProgressEvery;
        }
        // Tested first, so a journey that ends on the very frame the hour limit is reached counts
        // as an ending.
        if (m_player->journeyDone()) {
            result.end = RunResult::End::Ending;
            break;
        }
        if (limit > 0.0 && now >= limit) {
            result.end = RunResult::End::Hours;
            break;
        }
        lastScene = std::max(lastScene, m_log.lastProgress());
        // With the default two hours and the last progress at 1000 seconds, the run stops on the
        // first frame past 8200.
        if (now - lastScene > stuckAfter) {
            result.end = RunResult::End::Stuck;
            result.stuckAt = m_player->where();
            break;
        }
    }
    result.seconds = m_game->gameSeconds();
    result.frames = m_game->frames();
    result.cpuSeconds = cpuNow() - cpuStart;
    result.stateHash = hullcraft::StateHash::text();
    result.taps = m_player->taps();
    result.planetScenes = m_player->planetScenes();
    result.errands = m_player->errandsRun();
    // Counts a dialog still open when the run stops, too.
    result.longestDialog = std::max(m_player->longestDialog(), m_player->openDialogSeconds());
    return result;
}

}  // namespace autoplay
