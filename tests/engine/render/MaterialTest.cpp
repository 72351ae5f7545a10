#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Material, MainColourAndTextureAreTheirNamedProperties)
{
    Material material("Ground", glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(material.GetColor(Material::COLOR), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    // A palette writes properties by name; the drawn colour follows.
    material.SetColor("color", glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material.Color(), glm::vec4(1, 0, 0, 1));
    material.SetTexture("mainTexture", "grass");
    EXPECT_EQ(material.MainTexture(), "grass");
}

TEST(Material, MissingPropertiesReadAsTheFallback)
{
    Material material;
    EXPECT_EQ(material.Color(), glm::vec4(1.0f));
    EXPECT_FALSE(material.HasFloat("_Glossiness"));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(material.GetFloat("_Glossiness", 0.5f), 0.5f);
    EXPECT_EQ(material.GetColor("_Tint", glm::vec4(0, 0, 1, 1)), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(material.GetTexture("_Detail"), "");

    material.SetFloat("_Glossiness", 0.8f);
    material.SetColor("_Tint", glm::vec4(0.5f));
    material.SetTexture("_Detail", "noise");
    EXPECT_TRUE(material.HasFloat("_Glossiness"));
    EXPECT_EQ(material.GetFloat("_Glossiness", 0.5f), 0.8f);
    EXPECT_TRUE(material.HasColor("_Tint"));
    EXPECT_EQ(material.GetColor("_Tint"), glm::vec4(0.5f));
    EXPECT_TRUE(material.HasTexture("_Detail"));
    EXPECT_EQ(material.GetTexture("_Detail"), "noise");
    // Properties of different kinds do not collide.
    EXPECT_FALSE(material.HasColor("_Glossiness"));
}

TEST(Material, ACopyIsIndependent)
{
    const MaterialRef shared = MakeMaterial("Shared", glm::vec4(1, 1, 0, 1));
    Material copy = *shared;
    copy.SetColor(glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(shared->Color(), glm::vec4(1, 1, 0, 1));
}
