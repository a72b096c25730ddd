// Tests of the placement keeper logic: the text, moving onto the desktop, centring, minimum size.
#include "platform/placement.h"

#include "platform/settingsstore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace plendor {
namespace {

constexpr PlacementRect kDesktop{0, 0, 1920, 1080};
constexpr PlacementRect kScreen{0, 0, 1920, 1080};
constexpr Placement kCurrent{0, kShowNormal, {10, 20, 810, 620}};  // 800 x 600

TEST(PlacementTextTest, WritesSevenFieldsWithoutBlanks) {
    EXPECT_EQ(PlacementText({0, kShowNormal, {100, 50, 900, 650}}), "200,0,1,100,50,900,650");
    EXPECT_EQ(PlacementText({2, kShowMaximised, {-8, -31, 632, 449}}), "200,2,3,-8,-31,632,449");
    const Placement p{1, kShowMinimised, {-5, 7, 1000, 800}};
    EXPECT_EQ(ParsePlacementText(PlacementText(p)), p);
}

TEST(PlacementTextTest, AcceptsOnlyWellShapedTexts) {
    const Placement expected{0, kShowNormal, {100, 50, 900, 650}};
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"200,0,1,100,50,900,650", true},
        {"200,0,1,100,50,900,650,", true},  // a comma at the very end adds no field
        {"", false},
        {"201,0,1,100,50,900,650", false},
        {"0200,0,1,100,50,900,650", false},
        {" 200,0,1,100,50,900,650", false},
        {"200,0,1,100,50,900", false},        // six fields
        {"200,0,1,100,50,900,650,7", false},  // eight fields
        {"200,0,1,100,50,900,650,,", false},  // the second comma adds an empty field
        {"200,0,1,100,50,900,x", false},      // well shaped, but not a number
        {"200,0,1,100,,900,650", false},
        {"200,0,1,100,50,900,+650", false},
        {"200,0,1, 100,50,900,650", false},
        {"200,0,1,100,50,99999999999,650", false},
        {"200,0,1,900,50,100,650", false},  // right left of left
        {"200,0,1,100,650,900,50", false},  // bottom above top
        {"200,0,1,0,0,70000,480", false},   // wider than any window can be
    };
    for (const Case& c : cases) {
        const auto parsed = ParsePlacementText(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, expected) << c.text;
        }
    }
}

TEST(PlacementDesktopTest, MovesRectanglesBackOntoTheDesktopKeepingTheirSize) {
    struct Case {
        PlacementRect rect;
        PlacementRect expected;
    };
    const Case cases[] = {
        {{100, 100, 900, 700}, {100, 100, 900, 700}},         // inside: unchanged
        {{1500, 100, 2300, 700}, {1120, 100, 1920, 700}},     // beyond the right edge: flush
        {{100, 900, 900, 1500}, {100, 480, 900, 1080}},       // beyond the bottom edge
        {{-300, -50, 500, 550}, {0, 0, 800, 600}},            // beyond the left and top edges
        {{1800, 1000, 2600, 1600}, {1120, 480, 1920, 1080}},  // off the corner
        {{-10, 0, 2000, 600}, {0, 0, 2010, 600}},  // wider than the desktop: the left edge wins
    };
    for (const Case& c : cases) {
        const PlacementRect moved = ClampOntoDesktop(c.rect, kDesktop);
        EXPECT_EQ(moved, c.expected) << c.rect.left << "," << c.rect.top;
        EXPECT_EQ(moved.width(), c.rect.width());
        EXPECT_EQ(moved.height(), c.rect.height());
    }
}

TEST(PlacementDesktopTest, UsesTheEdgesOfAVirtualDesktopThatDoesNotStartAtZero) {
    // A second monitor left of the primary one puts the desktop's left edge at -1280.
    const PlacementRect desktop{-1280, 0, 1920, 1080};
    EXPECT_EQ(ClampOntoDesktop({-1500, 10, -700, 610}, desktop),
              (PlacementRect{-1280, 10, -480, 610}));
    EXPECT_EQ(ClampOntoDesktop({1000, 10, 1800, 610}, desktop),
              (PlacementRect{1000, 10, 1800, 610}));
    EXPECT_EQ(ClampOntoDesktop({1500, 10, 2300, 610}, desktop),
              (PlacementRect{1120, 10, 1920, 610}));
}

TEST(PlacementCentreTest, CentresOnTheScreenWithTruncatedHalves) {
    EXPECT_EQ(CentredRect({10, 20, 810, 620}, kScreen), (PlacementRect{560, 240, 1360, 840}));
    EXPECT_EQ(CentredRect({0, 0, 801, 601}, kScreen), (PlacementRect{559, 239, 1360, 840}));
    // Larger than the screen: the halves are negative and truncate toward zero.
    EXPECT_EQ(CentredRect({0, 0, 1925, 1085}, kScreen), (PlacementRect{-2, -2, 1923, 1083}));
    EXPECT_EQ(CentredRect({0, 0, 800, 600}, {1920, 0, 3200, 1024}),
              (PlacementRect{2160, 212, 2960, 812}));
}

TEST(PlacementMinimumTest, RaisesOnlyANormalWindowAndKeepsItsTopLeft) {
    const PlacementRect small{50, 60, 350, 260};
    EXPECT_EQ(RaiseToMinimum(small, kShowNormal), (PlacementRect{50, 60, 690, 540}));
    EXPECT_EQ(RaiseToMinimum(small, kShowMinimised), small);
    EXPECT_EQ(RaiseToMinimum(small, kShowMaximised), small);
    EXPECT_EQ(RaiseToMinimum({0, 0, 700, 100}, kShowNormal), (PlacementRect{0, 0, 700, 480}));
    EXPECT_EQ(RaiseToMinimum({0, 0, 100, 500}, kShowNormal), (PlacementRect{0, 0, 640, 500}));
    EXPECT_EQ(RaiseToMinimum({0, 0, 640, 480}, kShowNormal), (PlacementRect{0, 0, 640, 480}));
}

TEST(PlacementRestoreTest, AppliesAStoredTextOrCentresTheWindow) {
    struct Case {
        const char* text;
        Placement expected;
    };
    const Case cases[] = {
        {"200,0,1,100,50,900,650", {0, kShowNormal, {100, 50, 900, 650}}},
        {"200,2,3,100,50,900,650", {2, kShowMaximised, {100, 50, 900, 650}}},
        {"200,0,1,1500,50,2300,650", {0, kShowNormal, {1120, 50, 1920, 650}}},
        {"200,0,1,100,50,400,250", {0, kShowNormal, {100, 50, 740, 530}}},  // raised
        {"200,0,2,100,50,400,250", {0, kShowMinimised, {100, 50, 400, 250}}},
        // Raised after moving, so a small window at the right edge grows past it.
        {"200,0,1,1800,50,2100,250", {0, kShowNormal, {1620, 50, 2260, 530}}},
        // Nothing usable: the current placement, centred.
        {"", {0, kShowNormal, {560, 240, 1360, 840}}},
        {"199,0,1,100,50,900,650", {0, kShowNormal, {560, 240, 1360, 840}}},
        {"200,0,1,100,50,900,abc", {0, kShowNormal, {560, 240, 1360, 840}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RestoredPlacement(c.text, kCurrent, kDesktop, kScreen), c.expected) << c.text;
    }
    // A small window with nothing stored is centred first and raised afterwards.
    const Placement small{0, kShowNormal, {0, 0, 300, 200}};
    EXPECT_EQ(RestoredPlacement("", small, kDesktop, kScreen).normal,
              (PlacementRect{810, 440, 1450, 920}));
}

TEST(PlacementStoreTest, SavesTheTextAndDeletesTheUnusedValues) {
    QTemporaryDir dir;
    SettingsStore store(dir.path() + "/V1.ini");
    store.writeString(kCommonSection, "MainFormColor", "clBtnFace");
    store.writeString(kCommonSection, "MainFormFont", "Arial");
    store.writeInteger(kCommonSection, "tongue", 1);
    EXPECT_EQ(LoadPlacement(store, kCurrent, kDesktop, kScreen).normal,
              (PlacementRect{560, 240, 1360, 840}));

    const Placement saved{0, kShowNormal, {30, 40, 830, 640}};
    SavePlacement(store, saved);
    EXPECT_EQ(store.readString(kCommonSection, "MainForm", ""), "200,0,1,30,40,830,640");
    EXPECT_EQ(store.readString(kCommonSection, "MainFormColor", "<none>"), "<none>");
    EXPECT_EQ(store.readString(kCommonSection, "MainFormFont", "<none>"), "<none>");
    EXPECT_EQ(store.readInteger(kCommonSection, "tongue", -1), 1);
    EXPECT_EQ(LoadPlacement(store, kCurrent, kDesktop, kScreen), saved);
}

}  // namespace
}  // namespace plendor
