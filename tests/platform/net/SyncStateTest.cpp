// The state of a networked component on the wire: the full form, the change form after the change mask, and
// the mask itself, which only a different value sets.
#include <gtest/gtest.h>

#include "tests/platform/net/NetTestComponents.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using net_test::Bytes;
using net_test::FloatBytes;
using net_test::Strip;
using net_test::Token;
using net_test::Walker;

namespace {
using SyncStateTest = testing_support::EngineFixture;

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
}  // namespace

// Fourteen bytes in all: twelve for the position, one for the flag, one for the number. The packed
// form of a signed int doubles a positive value, so 2 is written as 0x04.
TEST_F(SyncStateTest, FullFormCarriesEveryFieldInDeclarationOrderWithoutAMask) {
    auto* walker = Make("Walker")->AddComponent<Walker>();
    walker->position = Vector3(-3, 0.35f, 0);
    walker->isBot = false;
    walker->number = 2;
    NetWriter w;
    EXPECT_TRUE(walker->Serialize(w, true));
    EXPECT_EQ(w.bytes(), Bytes({0x00, 0x00, 0x40, 0xc0, 0x33, 0x33, 0xb3, 0x3e, 0x00, 0x00, 0x00, 0x00,  // x, y, z
                                0x00,                                                                // not a bot
                                0x04}));                                                             // packed 2
}

TEST_F(SyncStateTest, ChangeFormCarriesTheMasksThenTheChangedFieldsInBitOrder) {
    auto* strip = Make("Strip")->AddComponent<Strip>();
    strip->speed = 6.5f;
    // Bits follow declaration order: kind 1, direction 2, x 4, speed 8.
    EXPECT_EQ(strip->changeMask(), 8u);
    NetWriter only;
    EXPECT_TRUE(strip->Serialize(only, false));
    // The first byte is the collections mask, zero here, and the second is the field mask.
    EXPECT_EQ(only.bytes(), Concat({Bytes({0x00, 0x08}), FloatBytes(6.5f)}));

    // Set in reverse order to show that the bits decide the order on the wire. Serialize did not
    // clear the mask, so speed goes out again: 8 + 2 + 1 = 0x0b, then kind 2 as 0x04, direction -1
    // as 0x01, and the float.
    strip->direction = -1;
    strip->kind = 2;
    NetWriter three;
    EXPECT_TRUE(strip->Serialize(three, false));
    EXPECT_EQ(three.bytes(), Concat({Bytes({0x00, 0x0b, 0x04, 0x01}), FloatBytes(6.5f)}));
}

TEST_F(SyncStateTest, AChangeFormWithNoChangeCarriesTheMasksAloneAndReportsNothingWritten) {
    auto* token = Make("Token")->AddComponent<Token>();
    NetWriter w;
    // Both mask bytes are written even though the result is false, so a caller has to go by the
    // return value and not by whether the writer is empty.
    EXPECT_FALSE(token->Serialize(w, false));
    EXPECT_EQ(w.bytes(), Bytes({0x00, 0x00}));
}

TEST_F(SyncStateTest, SettingAFieldToItsCurrentValueSetsNoBit) {
    auto* walker = Make("Walker")->AddComponent<Walker>();
    auto* strip = Make("Strip")->AddComponent<Strip>();
    walker->position = Vector3(1, 2, 3);
    walker->isBot = true;
    walker->number = 4;
    strip->x = -7.f;
    // The assignments above left bits set; without clearing them the zero masks expected below
    // could not show that equal values set none.
    walker->ClearChangeMask();
    strip->ClearChangeMask();

    walker->position = Vector3(1, 2, 3);
    walker->isBot = true;
    walker->number = 4;
    strip->x = -7.f;
    // This field was not assigned before, so the line covers its initial value of 0.
    strip->kind = 0;
    EXPECT_EQ(walker->changeMask(), 0u);
    EXPECT_EQ(strip->changeMask(), 0u);

    // The third field has bit 2, so the mask is 4, with no trace of the equal assignments before
    // it.
    walker->number = 5;
    EXPECT_EQ(walker->changeMask(), 4u);
}

TEST_F(SyncStateTest, ReadingAppliesTheValuesAndRunsTheHookOnlyWhenThePositionDiffers) {
    auto* source = Make("Source")->AddComponent<Walker>();
    source->position = Vector3(-3, 0.35f, 0);
    source->number = 2;
    NetWriter full;
    source->Serialize(full, true);

    // A new copy starts at (0, 0, 0), so the position read differs and the hook runs once with the
    // old and new values. The transform follows because OnPosition sets it.
    auto* copy = Make("Copy")->AddComponent<Walker>();
    NetReader r(full.bytes());
    ASSERT_TRUE(copy->Deserialize(r, true));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(copy->number.Get(), 2);
    ASSERT_EQ(copy->hookCalls.size(), 1u);
    EXPECT_EQ(copy->hookCalls[0].first, Vector3(0, 0, 0));
    EXPECT_EQ(copy->hookCalls[0].second, Vector3(-3, 0.35f, 0));
    EXPECT_EQ(copy->transform().position(), Vector3(-3, 0.35f, 0));

    // The same position again: no hook.
    NetReader again(full.bytes());
    // A second reader starts again at the first byte; the first one is already at its end.
    ASSERT_TRUE(copy->Deserialize(again, true));
    EXPECT_EQ(copy->hookCalls.size(), 1u);

    // Setting the field on an object that is not a host's stores it without the hook.
    copy->position = Vector3(5, 5, 5);
    EXPECT_EQ(copy->hookCalls.size(), 1u);
}

TEST_F(SyncStateTest, AChangeFormThatDoesNotFitTheComponentIsRefused) {
    // Strip has four fields, so its valid bits end at 0x08, and 0x10 is one past them. In the
    // third row the mask announces speed, which needs four bytes, but two follow. The last row
    // fails while the mask itself is being read.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    } cases[] = {
        {"a collections mask", Bytes({0x01, 0x00}), "unknown synchronised collection"},
        {"a field bit beyond the fields", Bytes({0x00, 0x10}), "unknown synchronised field"},
        {"a changed field missing", Bytes({0x00, 0x08, 0x00, 0x00}), "message too short"},
        {"a bad mask", Bytes({0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}), "bad packed integer"},
    };
    // One strip serves every row, so the check after the loop covers them together: no refused
    // form may leave a value in speed, not even the one that breaks off inside it.
    auto* strip = Make("Strip")->AddComponent<Strip>();
    for (const auto& c : cases) {
        NetReader r(c.bytes);
        EXPECT_FALSE(strip->Deserialize(r, false)) << c.what;
        // The error text is compared too, so a row that is refused for another reason than its own
        // still fails.
        EXPECT_EQ(std::string(r.error()), c.error) << c.what;
    }
    EXPECT_EQ(strip->speed.Get(), 0.f);
}
