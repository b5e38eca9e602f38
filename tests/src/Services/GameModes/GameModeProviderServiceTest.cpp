#include <gtest/gtest.h>

#include <memory>

#include "Services/GameModes/GameModeProviderService.h"
#include "engine/di/Container.h"

namespace GRVN::Services::GameModes {
namespace {

// Bound as the game scene's installer binds it: under its own class, eager, with the scene's type.
TEST(GameModeProviderServiceTest, TheContainerMakesItOnceWithTheScenesGameType) {
    for (const GameType gameType : {GameType::District, GameType::TeamDeathMatch, GameType::ChasingMoney}) {
        SCOPED_TRACE(engine::EnumToString(gameType));
        auto container = engine::di::Container::Create();
        container->Bind<GameModeProviderService>().WithArguments(gameType).AsSingle().NonLazy();
        container->CreateEagerSingletons();

        const auto provider = container->Resolve<GameModeProviderService>();
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GameType(), gameType);
        EXPECT_EQ(container->Resolve<GameModeProviderService>(), provider);
    }
}

}  // namespace
}  // namespace GRVN::Services::GameModes
