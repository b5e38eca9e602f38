#pragma once

#include <tuple>

#include "Project/IDebugProcessor.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Project {

// Runs the debug set-up when the project container initialises. The set-up's synchronous
// part runs inside Initialize, so `Initialized` is already true once that returns.
class DebugProcessor final : public IDebugProcessor, public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IDebugProcessor, engine::di::IInitializable, engine::di::IDisposable>;

    DebugProcessor() = default;
    ~DebugProcessor() override;
    DebugProcessor(const DebugProcessor&) = delete;
    DebugProcessor& operator=(const DebugProcessor&) = delete;

    bool Initialized() const override { return m_initialized; }
    void Initialize() override;
    // Ends a set-up that has not reached its last frame.
    void Dispose() override;

private:
    engine::Task<> InitializeDebug(engine::CancellationToken lifetime);

    bool m_initialized = false;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Project
