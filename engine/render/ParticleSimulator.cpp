/*
 * Advances a list of particle systems from one phase callback, registered for the simulator's
 * lifetime. Each system stores its own index in that list, so joining and leaving need no search;
 * Add and Remove keep index and list in step.
 */
#include "engine/render/ParticleSimulator.h"

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/render/ParticleSystem.h"

namespace engine::render {

ParticleSimulator::ParticleSimulator(Application& application) : m_application(application) {
    m_application.AddPhaseCallback(FramePhase::Animation, Delegate<>::From(this, &ParticleSimulator::OnAnimationPhase));
}

ParticleSimulator::~ParticleSimulator() {
    m_application.RemovePhaseCallback(FramePhase::Animation,
                                      Delegate<>::From(this, &ParticleSimulator::OnAnimationPhase));
    for (ParticleSystem* system : m_systems) {
        // A slot left at 0 or more would make another simulator's Add return early.
        system->m_simulatorSlot = -1;
    }
}

void ParticleSimulator::OnAnimationPhase() {
    const float deltaTime = m_application.GetTime().DeltaTime();
    for (ParticleSystem* system : m_systems) {
        system->Advance(deltaTime);
    }
}

void ParticleSimulator::Add(ParticleSystem& system) {
    if (system.m_simulatorSlot >= 0) {
        return;
    }
    system.m_simulatorSlot = static_cast<int32_t>(m_systems.size());
    m_systems.push_back(&system);
}

void ParticleSimulator::Remove(ParticleSystem& system) {
    const int32_t slot = system.m_simulatorSlot;
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_systems.size() || m_systems[slot] != &system) {
        return;
    }
    // Systems advance independently, so the last entry fills the gap.
    ParticleSystem* last = m_systems.back();
    // With A, B, C in slots 0 to 2, removing A leaves C, B. The -1 is written last because the
    // removed system may itself be the last entry.
    m_systems[slot] = last;
    last->m_simulatorSlot = slot;
    m_systems.pop_back();
    system.m_simulatorSlot = -1;
}

}  // namespace engine::render
