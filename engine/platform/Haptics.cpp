/*
 * Each haptics call becomes a request that goes through Record, which appends it to a list. The
 * list grows until ClearRequests empties it, and calls are recorded even before Init.
 */
#include "engine/platform/Haptics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::platform {

void Haptics::Init() {
    m_initialized = true;
    Record({HapticsRequestKind::Init, {}});
}

void Haptics::Vibrate() {
    Record({HapticsRequestKind::Default, {}});
}

void Haptics::Vibrate(std::chrono::milliseconds length) {
    Record({HapticsRequestKind::Single, length});
}

void Haptics::VibratePeek() {
    Record({HapticsRequestKind::Peek, {}});
}

void Haptics::VibrateNope() {
    Record({HapticsRequestKind::Nope, {}});
}

void Haptics::Cancel() {
    Record({HapticsRequestKind::Cancel, {}});
}

void Haptics::Record(HapticsRequest request) {
#ifdef GRVN_DEVELOPMENT_BUILD
    // Only a Single request carries a meaningful length; the other kinds leave it zero, so just
    // their name is logged.
    if (request.kind == HapticsRequestKind::Single) {
        Log::Info(fmt::format("Haptics: Single {} ms", request.length.count()));
    } else {
        Log::Info(fmt::format("Haptics: {}", EnumToString(request.kind)));
    }
#endif
    m_requests.push_back(request);
}

}  // namespace engine::platform
