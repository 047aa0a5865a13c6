// Tags and sorting layer names held as ids: set from text, compared with ids or text, read as text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/NameId.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
using NameIdTest = testing_support::EngineFixture;
}  // namespace

// Every spelling of the same text, be it a literal, a std::string, a string_view or a Tag, must
// give the same answer, and == and != must agree with CompareTag.
TEST_F(NameIdTest, ATagComparesWithTagsAndEverySpellingOfText) {
    GameObject* object = Make("Runner");
    EXPECT_EQ(object->tag, "Untagged");
    object->tag = "G039_Player";
    const std::string spelt = "G039_Player";
    EXPECT_TRUE(object->CompareTag("G039_Player"));
    EXPECT_TRUE(object->CompareTag(spelt));
    EXPECT_TRUE(object->CompareTag(std::string_view(spelt)));
    EXPECT_TRUE(object->CompareTag(Tag("G039_Player")));
    EXPECT_TRUE(object->tag == spelt);
    EXPECT_FALSE(object->tag != "G039_Player");
    // Comparison is case-sensitive: this text differs only in the p of "player".
    EXPECT_FALSE(object->CompareTag("G039_player"));
    // Read as text wherever a string is wanted.
    const std::string& asText = object->tag;
    EXPECT_EQ(asText, "G039_Player");
    std::ostringstream printed;
    printed << object->tag;
    EXPECT_EQ(printed.str(), "G039_Player");
    EXPECT_EQ(Tag("G039_Player").id(), object->tag.id());
}

TEST_F(NameIdTest, TextNeverUsedAsATagMatchesNothingAndIsNotKept) {
    // The table is shared by all tags, so its size is noted first and compared later, not checked
    // against a fixed number.
    const size_t known = Tag::Table().size();
    GameObject* object = Make("Runner");
    EXPECT_FALSE(object->CompareTag("NoObjectEverHadThisTag"));
    EXPECT_EQ(GameObject::FindWithTag("NoObjectEverHadThisTag"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("NoObjectEverHadThisTag").empty());
    // The three lookups above must not enter the text they ask for.
    EXPECT_EQ(Tag::Table().size(), known);
    // Setting a tag, unlike asking for one, makes a new text findable.
    object->tag = "NowSomeoneHasIt";
    EXPECT_EQ(GameObject::FindWithTag("NowSomeoneHasIt"), object);
}

TEST(NameId, SortingLayerNamesAndTagsAreSeparateTables) {
    const SortingLayerName layer = "Frente-1";
    EXPECT_EQ(SortingLayerName().name(), "Default");
    EXPECT_EQ(layer, "Frente-1");
    EXPECT_EQ(layer, SortingLayerName(std::string("Frente-1")));
    EXPECT_NE(layer, SortingLayerName("Frente+1"));
    // "Untagged" is known among tags, so not finding it here shows that the tables do not share
    // entries.
    EXPECT_EQ(SortingLayerName::Table().Find("Untagged"), NameTable::kNone);
}
