#pragma once

#include "QModules/Analytics/ITimeProvider.h"

namespace QModules::Analytics {

// A fixed date-time, settable: the "now" of a session ended at a past moment.
class CustomTimeProvider final : public ITimeProvider {
public:
    explicit CustomTimeProvider(engine::DateTime time) : m_time(time) {}

    engine::DateTime time() const override { return m_time; }
    void SetTime(engine::DateTime time) { m_time = time; }

private:
    engine::DateTime m_time;
};

}  // namespace QModules::Analytics
