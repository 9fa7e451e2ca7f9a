/*
 * Sends simulated key events to a widget and checks what GetAsyncKeyState reports for them.
 * Tracking is attached to the application object before each test. A query changes state, since it
 * uses up the "pressed since" bit, so the order of queries in each test matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "orvanta_sdk.h"
#include "platform/window/key_state.h"

namespace {

// The high bit means held now and the low bit means pressed since the last query. As a signed
// 16-bit number, held alone is -32768.
constexpr int16_t down = int16_t(0x8000);
constexpr int16_t down_and_pressed = int16_t(0x8001);

class KeyState : public ::testing::Test {
protected:
    void SetUp() override { platform::track_keys(*QCoreApplication::instance()); }
    QWidget window;
};

// The product of the three answers, as the other-login chord asks; it needs 64 bits.
int64_t chord() { return int64_t(GetAsyncKeyState('K')) * GetAsyncKeyState('P') * GetAsyncKeyState('V'); }

}  // namespace

TEST_F(KeyState, HeldKeyAndPressSinceLastQuery) {
    QTest::keyPress(&window, Qt::Key_K);
    EXPECT_EQ(GetAsyncKeyState('K'), down_and_pressed);
    EXPECT_EQ(GetAsyncKeyState('K'), down);
    QTest::keyRelease(&window, Qt::Key_K);
    EXPECT_EQ(GetAsyncKeyState('K'), 0);

    // Pressed and released between two queries: only the "pressed since" bit, once.
    QTest::keyClick(&window, Qt::Key_P);
    EXPECT_EQ(GetAsyncKeyState('P'), 1);
    EXPECT_EQ(GetAsyncKeyState('P'), 0);
}

TEST_F(KeyState, KeyCodes) {
    const struct {
        Qt::Key key;
        int32_t virtual_key;
    } cases[] = {{Qt::Key_V, 'V'},
                 {Qt::Key_A, 'A'},
                 {Qt::Key_7, '7'},
                 {Qt::Key_Shift, VK_SHIFT},
                 {Qt::Key_Control, VK_CONTROL},
                 {Qt::Key_Alt, VK_MENU}};
    for (const auto& c : cases) {
        QTest::keyPress(&window, c.key);
        EXPECT_EQ(GetAsyncKeyState(c.virtual_key), down_and_pressed) << c.virtual_key;
        // The query above already used up the press, so the release leaves 0 instead of 1.
        QTest::keyRelease(&window, c.key);
        EXPECT_EQ(GetAsyncKeyState(c.virtual_key), 0) << c.virtual_key;
    }
    // Codes outside the key range answer 0, as for a key that is up.
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(70000), 0);
}

TEST_F(KeyState, ChordOfThreeKeys) {
    QTest::keyPress(&window, Qt::Key_K);
    QTest::keyPress(&window, Qt::Key_P);
    // V is up, so one factor is 0. The call still queries all three keys and uses up the press
    // bits of K and P, making the next product -32768 * -32768 * -32767, far beyond 32 bits.
    EXPECT_EQ(chord(), 0);
    QTest::keyPress(&window, Qt::Key_V);
    EXPECT_NE(chord(), 0);
    // Key state outlasts the test, so keys left down would show up in later ones.
    for (Qt::Key key : {Qt::Key_K, Qt::Key_P, Qt::Key_V}) QTest::keyRelease(&window, key);
}
