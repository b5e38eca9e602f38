/*
 * Compares shooter records by kind, id and distance in frames, checks their text form, and sends
 * one through the event bus to show that a listener cannot change what the next one receives. The
 * comparison runs from a table in which a row holds two records, the allowed frame offset and the
 * expected answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "QModules/EventsManager/EventBus.h"

namespace {

using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Data::ShooterInformation;

// Varies what the comparison looks at and fixes the rest, so a row differs in kind, id or frame
// alone. The shooting vector along x is what the event test expects to find unchanged.
ShooterInformation Record(CharacterType type, std::optional<std::string> id, int32_t frame) {
    return ShooterInformation(type, std::move(id), {1.0f, 0.0f, 0.0f}, 5.0f, 10.0f, 20, {}, false, frame);
}

TEST(ShooterInformationTest, SimilarMeansSameKindSameIdAndCloseFrames) {
    struct Case {
        const char* name;
        ShooterInformation self;
        ShooterInformation other;
        // The largest frame distance that still counts as similar, in either direction. With 2,
        // frames 9 and 5 both match frame 7, while frame 10 is three away and does not.
        int32_t offset;
        bool similar;
    };
    // Two absent ids match each other, but an absent id does not match one that is present.
    const std::vector<Case> cases = {
        {"same frame, offset 0", Record(CharacterType::Police, "p_1", 7), Record(CharacterType::Police, "p_1", 7), 0,
         true},
        {"one frame apart, offset 0", Record(CharacterType::Police, "p_1", 8), Record(CharacterType::Police, "p_1", 7),
         0, false},
        {"two apart, offset 2", Record(CharacterType::Player, "1", 9), Record(CharacterType::Player, "1", 7), 2, true},
        {"two apart the other way", Record(CharacterType::Player, "1", 5), Record(CharacterType::Player, "1", 7), 2,
         true},
        {"three apart, offset 2", Record(CharacterType::Player, "1", 10), Record(CharacterType::Player, "1", 7), 2,
         false},
        {"other kind", Record(CharacterType::Guard, "1", 7), Record(CharacterType::Player, "1", 7), 2, false},
        {"other id", Record(CharacterType::Player, "2", 7), Record(CharacterType::Player, "1", 7), 2, false},
        {"both ids absent", Record(CharacterType::Unknown, std::nullopt, 7),
         Record(CharacterType::Unknown, std::nullopt, 8), 1, true},
        {"one id absent", Record(CharacterType::Unknown, std::nullopt, 7), Record(CharacterType::Unknown, "", 7), 1,
         false},
    };
    for (const Case& c : cases) {
        // The row's name is printed on failure, as the loop would otherwise not tell which case
        // broke.
        EXPECT_EQ(c.self.IsSimilarShooterInformation(c.other, c.offset), c.similar) << c.name;
    }
}

TEST(ShooterInformationTest, TextFormNamesTheKindAndId) {
    EXPECT_EQ(Record(CharacterType::BriefcaseCarrier, "carrier_3", 1).ToString(),
              "characterType=BriefcaseCarrier, characterId=carrier_3");
    // A default record has the kind Unknown and no id, and the absent id prints as nothing after
    // the equals sign.
    EXPECT_EQ(ShooterInformation().ToString(), "characterType=Unknown, characterId=");
}

TEST(ShooterInformationTest, EachListenerOfTheDeathEventGetsItsOwnCopy) {
    using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
    QModules::EventsManager::EventBus bus;
    std::vector<glm::vec3> seen;
    // The event is taken by value, so the update changes this handler's own record.
    bus.AddListener<MainCharacterDiedEvent>([&](MainCharacterDiedEvent event) {
        event.shooterInformation.UpdateShootingVector({0.0f, 0.0f, 9.0f});
        seen.push_back(event.shooterInformation.ShootingVector());
    });
    bus.AddListener<MainCharacterDiedEvent>(
        [&](MainCharacterDiedEvent event) { seen.push_back(event.shooterInformation.ShootingVector()); });
    MainCharacterDiedEvent died;
    died.characterId = "0";
    died.shooterInformation = Record(CharacterType::Police, "p_1", 3);
    bus.Send(died);
    ASSERT_EQ(seen.size(), 2u);
    // The second entry comes from the second listener, so the check relies on listeners being
    // called in the order they were added. A record shared between them would show 9 on z here.
    EXPECT_EQ(seen[1], glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
