/*
 * Types into a text field through the harness's keyboard and checks the string, the label that
 * shows it, the change callback and the draw commands. Text counts in whole visible characters,
 * which may span several code points and many bytes; typing, deleting and the length limit all
 * work in that unit. The fixture's field is already attached to the keyboard and counts its
 * callbacks, so a test can tell an edit by the user from a change made in code, which stays
 * silent.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/TextField.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct Fixture {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    TextField* field = TextField::create("Amount", "fonts/NanumGothic.ttf", 28, {200, 35});
    int changes = 0;
    Fixture() {
        field->setPosition(200, 300);
        // The callback captures this, so the fixture has to stay where it was built; a copy's
        // field would go on counting in the old object.
        field->setTextChangedCallback([this](TextField*) { ++changes; });
        scene->addChild(field);
        harness.run(scene);
        // Attached last, once the field is part of the running scene, so tests can type straight
        // away.
        field->attachWithKeyboard();
    }
};

}  // namespace

TEST(TextField, TypesWholeCharactersInEveryScript) {
    struct Case {
        std::vector<std::string> typed;
        std::string want;
        size_t characters;
    };
    const Case cases[] = {
        {{"12", "0"}, "120", 3},
        {{"한", "국어"}, "한국어", 3},
        {{"日本語", "です"}, "日本語です", 5},
        {{"👍🏽"}, "👍🏽", 1},                              // with a skin tone
        {{"👨‍👩‍👧"}, "👨‍👩‍👧", 1},                          // a joined family
        {{"🇰🇷", "🇯🇵"}, "🇰🇷🇯🇵", 2},                       // two flags
        {{"e\xcc\x81", "a"}, "e\xcc\x81" "a", 2},       // e with a combining accent
        {{"\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab"}, "\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab", 1},  // 한 in jamo
    };
    for (const Case& c : cases) {
        Fixture f;
        for (const std::string& piece : c.typed) {
            EXPECT_TRUE(f.harness.type(piece));
        }
        EXPECT_EQ(f.field->getString(), c.want);
        // The joined family is three emoji and two joiners, 18 bytes in UTF-8, and still counts as
        // one.
        EXPECT_EQ(f.field->getCharacterCount(), c.characters) << c.want;
        // One callback for each piece typed, not for each character: 日本語 and then です give 2 calls
        // for 5 characters.
        EXPECT_EQ(f.changes, static_cast<int>(c.typed.size())) << c.want;
    }
}

TEST(TextField, BackspaceRemovesOneWholeCharacter) {
    struct Case {
        const char* text;
        const char* after;
    };
    const Case cases[] = {
        {"ab", "a"},        {"가나", "가"},    {"日本", "日"},
        {"a👍🏽", "a"},      {"x👨‍👩‍👧", "x"},    {"🇰🇷🇯🇵", "🇰🇷"},
        {"e\xcc\x81", ""},  {"ア\xe3\x82\x99", ""},  // kana with a separate voicing mark
        {"🚀", ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.field->setString(c.text);
        // Taking off just the last code point would leave half a flag behind: two flags are four
        // regional indicators, and one backspace must remove two of them. Setting the text from
        // code is silent, so the single change counted below is the backspace.
        EXPECT_TRUE(f.harness.backspace());
        EXPECT_EQ(f.field->getString(), c.after) << "from " << c.text;
        EXPECT_EQ(f.changes, 1) << "from " << c.text;
    }
    Fixture empty;
    empty.harness.backspace();
    EXPECT_EQ(empty.changes, 0) << "nothing to delete, nothing changed";
}

TEST(TextField, DropsMalformedBytesAndControlCharacters) {
    struct Case {
        // A std::string and not a plain pointer, because one case contains a zero byte, where a C
        // string would end.
        std::string typed;
        std::string want;
    };
    const Case cases[] = {
        {"\xff", ""},
        {"a\xc3", "a"},                    // cut off in the middle of a character
        {"\xe2\x82", ""},
        {"\xc0\xaf", ""},                  // overlong slash
        {"\xed\xa0\x80", ""},              // a lone surrogate
        {"\xf4\x90\x80\x80", ""},          // past the last code point
        {"a\nb\tc\r", "abc"},              // one line only
        {std::string("o\0k\x7f", 4), "ok"},
        {"\xe2\x80\xa8x", "x"},            // line separator
        {"\x80가", "가"},                   // a stray continuation byte, then a good character
    };
    for (const Case& c : cases) {
        Fixture f;
        f.harness.type(c.typed);
        EXPECT_EQ(f.field->getString(), c.want) << "typed " << testing::PrintToString(c.typed);
        // Input that is filtered down to nothing must not call back; if anything is left, there is
        // one call however many bytes were dropped.
        EXPECT_EQ(f.changes, c.want.empty() ? 0 : 1) << "typed " << testing::PrintToString(c.typed);
    }
}

TEST(TextField, MaxLengthCountsCharactersNotBytes) {
    Fixture f;
    f.field->setMaxLength(3);
    f.harness.type("가나");
    // Two of the three places are taken, so only the first character of this piece fits; the rest
    // is dropped, but the piece still counts as a change.
    f.harness.type("다라마");
    EXPECT_EQ(f.field->getString(), "가나다");
    f.harness.type("👍🏽");
    EXPECT_EQ(f.field->getString(), "가나다");
    EXPECT_EQ(f.changes, 2) << "a character that does not fit changes nothing";

    // Lowering the limit cuts the text already in the field, and does so without a callback.
    f.field->setMaxLength(2);
    EXPECT_EQ(f.field->getString(), "가나");
    // The family and the toned thumb take one place each, so the rocket is the one cut off.
    f.field->setString("👨‍👩‍👧👍🏽🚀");
    EXPECT_EQ(f.field->getString(), "👨‍👩‍👧👍🏽");
    EXPECT_EQ(f.changes, 2) << "setting from code calls no callback";
}

TEST(TextField, ShowsThePlaceholderInItsColourUntilSomethingIsTyped) {
    Fixture f;
    f.field->setPlaceholderColor({255, 255, 255});
    f.field->setTextColor({0, 255, 218});
    // The same label shows both placeholder and text, so the pointer serves for the whole test
    // while string and colour switch.
    Label* label = f.field->getLabel();
    EXPECT_EQ(label->getString(), "Amount");
    EXPECT_EQ(label->getColor(), (Color3B{255, 255, 255}));
    EXPECT_EQ(label->getFontSize(), 28);
    f.harness.type("12");
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getColor(), (Color3B{0, 255, 218}));
    f.harness.backspace();
    f.harness.backspace();
    EXPECT_EQ(label->getString(), "Amount");

    const auto& commands = f.harness.backend().lastFrame().commands();
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, DrawKind::ClipPush);
    // The field sits at (200, 300) and measures 200 by 35, so its lower corner is 200 - 100 = 100
    // and 300 - 17.5 = 282.5. Caret and text come between the push and the pop, so neither can
    // spill out of the box.
    EXPECT_EQ(commands[0].clip, (Rect{100, 282.5f, 200, 35})) << "the box, centred on the field's position";
    EXPECT_EQ(commands[1].kind, DrawKind::SolidRect) << "the caret while the field has the keyboard";
    EXPECT_EQ(commands[2].kind, DrawKind::Text);
    ASSERT_NE(commands[2].text, nullptr);
    EXPECT_EQ(*commands[2].text, "Amount");
    EXPECT_EQ(commands[3].kind, DrawKind::ClipPop);
}

TEST(TextField, AlignsItsTextAndKeepsTheEndOfALongTextInView) {
    testing_support::Harness harness;
    struct Case {
        TextHAlign align;
        const char* text;
        float wantAnchorX;
        float wantX;
    };
    for (const Case& c : {Case{TextHAlign::Left, "12", 0.0f, 0}, Case{TextHAlign::Center, "12", 0.5f, 100},
                          Case{TextHAlign::Right, "12", 1.0f, 200},
                          Case{TextHAlign::Left, "a text far wider than its box", 1.0f, 200}}) {
        // The field is never added to a scene, so the label must already be placed when setString
        // returns.
        TextField* field = TextField::create("", "", 20, {200, 35}, c.align);
        field->setString(c.text);
        Label* label = field->getLabel();
        EXPECT_EQ(label->getAnchorPoint().x, c.wantAnchorX) << c.text;
        // The label hangs from the left edge, middle or right edge of the 200 wide box, at half
        // its height of 35. A text that is too wide hangs from the right edge even when aligned
        // left, which keeps its end visible.
        EXPECT_EQ(label->getPosition(), (Vec2{c.wantX, 17.5f})) << c.text;
    }
}

TEST(TextField, TheKeyboardGoesToTheAttachedFieldOnly) {
    Fixture f;
    EXPECT_TRUE(f.field->isAttached());
    EXPECT_TRUE(f.harness.backend().isTextInputActive());
    TextField* other = TextField::create("", "", 20, {100, 30});
    f.scene->addChild(other);
    // Attaching takes the keyboard from the previous owner without an explicit detach.
    other->attachWithKeyboard();
    EXPECT_FALSE(f.field->isAttached());
    f.harness.type("7");
    EXPECT_EQ(other->getString(), "7");
    EXPECT_EQ(f.field->getString(), "");

    other->detachWithKeyboard();
    EXPECT_FALSE(f.harness.backend().isTextInputActive());
    EXPECT_FALSE(f.harness.type("8")) << "no field has the keyboard";

    // Attached again first, so that it is the removal and not the earlier detach that ends text
    // input.
    other->attachWithKeyboard();
    other->removeFromParent();  // leaving the screen gives the keyboard back
    EXPECT_FALSE(f.harness.backend().isTextInputActive());
    EXPECT_FALSE(f.harness.type("9"));
}
