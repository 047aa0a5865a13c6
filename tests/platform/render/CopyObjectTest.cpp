// Copying a live object: its settings, its drawing components and its children, not its bookkeeping.
#include <gtest/gtest.h>

#include "platform/core/CopyObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TiledSpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// A component type that CopyObject has no way to copy, used to reach the branch that skips it and
// logs.
class Contador : public Component {};

class CopyObjectTest : public testing_support::EngineFixture {};

TEST_F(CopyObjectTest, TheCopyHasTheSameLookChildrenAndFlagsUnderItsNewParent) {
    GameObject* padre = Make("Padre");
    padre->transform().SetPosition({100, 0, 0});
    GameObject* original = Make("Tile");
    original->tag = "Fondo";
    // Distinct values such as layer 3 and sorting order 4 make a dropped or swapped setting show
    // up in the checks below.
    original->layer = 3;
    original->transform().SetLocalPosition({1, 2, 0});
    original->transform().SetLocalEulerAngles({0, 0, 90});
    original->transform().SetLocalScale({2, 3, 1});
    auto* sprite = original->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Shape(ShapeKind::Circle, {4, 4});
    sprite->color = Color(1, 0, 0, 0.5f);
    sprite->flipX = true;
    sprite->sortingLayerName = "Fondo-9";
    sprite->sortingOrder = 4;
    original->AddComponent<Contador>();
    GameObject* texto = Make("Texto", &original->transform());
    auto* letras = texto->AddComponent<TextMesh>();
    letras->text = "hola";
    letras->size = 2;
    // Disabling a component and deactivating an object are separate flags, so one child carries
    // the first and the other child the second.
    letras->SetEnabled(false);
    GameObject* oculto = Make("Oculto", &original->transform());
    oculto->AddComponent<TiledSpriteRenderer>()->size = {7, 1};
    oculto->SetActive(false);

    GameObject* copia = CopyObject(*original, &padre->transform());
    EXPECT_EQ(copia->name, "Tile");
    EXPECT_EQ(copia->tag, "Fondo");
    EXPECT_EQ(copia->layer, 3);
    EXPECT_EQ(copia->transform().parent(), &padre->transform());
    // The copy keeps its local position, not its world position: 100 from the new parent plus the
    // local 1 gives 101.
    EXPECT_FLOAT_EQ(copia->transform().position().x, 101);
    EXPECT_FLOAT_EQ(copia->transform().localScale().y, 3);
    // The angle is compared with a tolerance, since a rotation set and read back as Euler angles
    // may be off by rounding.
    EXPECT_NEAR(copia->transform().localEulerAngles().z, 90, 1e-3);
    auto* spriteCopia = copia->GetComponent<SpriteRenderer>();
    ASSERT_NE(spriteCopia, nullptr);
    // The component has to be a new one, while the sprite it shows equals the original's.
    EXPECT_NE(spriteCopia, sprite);
    EXPECT_EQ(spriteCopia->sprite, sprite->sprite);
    EXPECT_EQ(spriteCopia->color, sprite->color);
    EXPECT_TRUE(spriteCopia->flipX);
    EXPECT_EQ(spriteCopia->sortingLayerName, "Fondo-9");
    EXPECT_EQ(spriteCopia->sortingOrder, 4);
    // A component with nothing to copy by is left out, and the log names it.
    EXPECT_EQ(copia->GetComponent<Contador>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be copied"));

    // Stops the test before GetChild is called on children that are not there. The lookups below
    // also rely on the copies keeping the order in which the children were made.
    ASSERT_EQ(copia->transform().childCount(), 2);
    GameObject& textoCopia = copia->transform().GetChild(0)->gameObject();
    EXPECT_EQ(textoCopia.name, "Texto");
    ASSERT_NE(textoCopia.GetComponent<TextMesh>(), nullptr);
    EXPECT_EQ(textoCopia.GetComponent<TextMesh>()->text, "hola");
    EXPECT_FALSE(textoCopia.GetComponent<TextMesh>()->enabled());
    GameObject& ocultoCopia = copia->transform().GetChild(1)->gameObject();
    EXPECT_FALSE(ocultoCopia.activeSelf());
    ASSERT_NE(ocultoCopia.GetComponent<TiledSpriteRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(ocultoCopia.GetComponent<TiledSpriteRenderer>()->size.x, 7);
    // The original is untouched.
    EXPECT_EQ(original->transform().childCount(), 2);
}

TEST_F(CopyObjectTest, ACopyPutUnderItsOwnOriginalDoesNotCopyItself) {
    GameObject* original = Make("Raiz");
    Make("Hijo", &original->transform());
    // The new parent is the very object being copied. If the copy were attached first and the
    // children walked afterwards, it would meet itself among them and be copied too.
    GameObject* copia = CopyObject(*original, &original->transform());
    // The original now holds "Hijo" and the copy, which makes two. The copy holds only its own
    // "Hijo".
    EXPECT_EQ(original->transform().childCount(), 2);
    EXPECT_EQ(copia->transform().childCount(), 1);
}

}  // namespace
}  // namespace engine
