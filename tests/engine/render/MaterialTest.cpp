/*
 * Checks that a material is a set of named colours, floats and textures, in which the main colour
 * and main texture are ordinary entries under fixed names. Reading an absent name gives a fallback
 * instead of failing, and a copy shares no values with its source.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Material, MainColourAndTextureAreTheirNamedProperties)
{
    Material material("Ground", glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(material.GetColor(Material::COLOR), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    // A palette writes properties by name; the drawn colour follows.
    material.SetColor("color", glm::vec4(1, 0, 0, 1));
    // Written by name and read through the accessor: this would fail if the accessor kept a value
    // of its own.
    EXPECT_EQ(material.Color(), glm::vec4(1, 0, 0, 1));
    material.SetTexture("mainTexture", "grass");
    EXPECT_EQ(material.MainTexture(), "grass");
}

TEST(Material, MissingPropertiesReadAsTheFallback)
{
    Material material;
    // A material built without a colour reads as opaque white.
    EXPECT_EQ(material.Color(), glm::vec4(1.0f));
    EXPECT_FALSE(material.HasFloat("shine"));
    EXPECT_EQ(material.GetFloat("shine"), 0.0f);
    EXPECT_EQ(material.GetFloat("shine", 0.5f), 0.5f);
    EXPECT_EQ(material.GetColor("tint", glm::vec4(0, 0, 1, 1)), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(material.GetTexture("detail"), "");

    material.SetFloat("shine", 0.8f);
    material.SetColor("tint", glm::vec4(0.5f));
    material.SetTexture("detail", "noise");
    EXPECT_TRUE(material.HasFloat("shine"));
    // The fallback of 0.5 is ignored once a value is stored.
    EXPECT_EQ(material.GetFloat("shine", 0.5f), 0.8f);
    EXPECT_TRUE(material.HasColor("tint"));
    EXPECT_EQ(material.GetColor("tint"), glm::vec4(0.5f));
    EXPECT_TRUE(material.HasTexture("detail"));
    EXPECT_EQ(material.GetTexture("detail"), "noise");
    // Properties of different kinds do not collide.
    EXPECT_FALSE(material.HasColor("shine"));
}

TEST(Material, ACopyIsIndependent)
{
    const MaterialRef shared = MakeMaterial("Shared", glm::vec4(1, 1, 0, 1));
    // Dereferencing copies the material itself; copying the MaterialRef would leave both names on
    // one shared material.
    Material copy = *shared;
    copy.SetColor(glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(shared->Color(), glm::vec4(1, 1, 0, 1));
}
