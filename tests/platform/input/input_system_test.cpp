/*
 * Drives the input system through raw presses, axis values and pointer events, steps the engine,
 * and reads back what game code would see in that frame. Events set between frames take effect at
 * the next step, so the tests set first, call Frame, then read. A table of function pointers lets
 * one test put keys, both kinds of button and the pointer through the same sequence. Axis mixing,
 * touch phases and key names have tests of their own.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  void Frame() { engine.Step(1.0f / 60.0f); }

  Engine engine;
  // Looked up after the engine above is built. Members are initialised in declaration order, so
  // swapping the two would ask for the current input before this engine exists.
  InputSystem& input = InputSystem::Current();
};

// One way to press, and to read, each kind of held input.
struct Control {
  const char* name;
  // Plain function pointers suffice because the lambdas in the table capture nothing; the system
  // to act on is passed in.
  void (*set)(InputSystem&, bool down);
  bool (*held)(const InputSystem&);
  bool (*down)(const InputSystem&);
  bool (*up)(const InputSystem&);
};

const Control kControls[] = {
    {"key", [](InputSystem& in, bool d) { in.SetKey(KeyCode::Space, d); },
     [](const InputSystem& in) { return in.GetKey(KeyCode::Space); },
     [](const InputSystem& in) { return in.GetKeyDown(KeyCode::Space); },
     [](const InputSystem& in) { return in.GetKeyUp(KeyCode::Space); }},
    {"virtual button", [](InputSystem& in, bool d) { in.SetVirtualButton("Shoot", d); },
     [](const InputSystem& in) { return in.GetButton("Shoot"); },
     [](const InputSystem& in) { return in.GetButtonDown("Shoot"); },
     [](const InputSystem& in) { return in.GetButtonUp("Shoot"); }},
    {"device button", [](InputSystem& in, bool d) { in.SetDeviceButton("Melee", d); },
     [](const InputSystem& in) { return in.GetButton("Melee"); },
     [](const InputSystem& in) { return in.GetButtonDown("Melee"); },
     [](const InputSystem& in) { return in.GetButtonUp("Melee"); }},
    {"pointer",
     [](InputSystem& in, bool d) {
       d ? in.PointerDown({10, 20}) : in.PointerUp({10, 20});
     },
     [](const InputSystem& in) { return in.GetMouseButton(0); },
     [](const InputSystem& in) { return in.GetMouseButtonDown(0); },
     [](const InputSystem& in) { return in.GetMouseButtonUp(0); }},
};

// Down and up are edges that last one frame, while held is a state. A press and release between
// two frames must still report both edges, with held already false, so that a quick tap is not
// lost.
TEST_F(InputSystemTest, PressesAndReleasesReadForExactlyTheFrameAfterThemEvenWithinOneFrame) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.name);
    auto expect = [&](bool held, bool down, bool up) {
      EXPECT_EQ(c.held(input), held);
      EXPECT_EQ(c.down(input), down);
      EXPECT_EQ(c.up(input), up);
    };
    c.set(input, true);
    Frame();
    expect(true, true, false);
    Frame();
    expect(true, false, false);
    c.set(input, false);
    Frame();
    expect(false, false, true);
    c.set(input, true);
    c.set(input, false);  // a tap shorter than a frame
    Frame();
    expect(false, true, true);
    Frame();
    expect(false, false, false);
  }
}

// The sum is clamped after adding: 0.7 from the stick plus 1 from the right arrow gives 1.7, read
// as 1, while 0.5 against A gives 0.5 - 1 = -0.5. Two keys for the same direction count as one.
TEST_F(InputSystemTest, AVirtualAxisAddsToTheDeviceAxisAndKeysOfItsNameClampedToOne) {
  struct Case {
    const char* name;
    float virtualValue;
    float deviceValue;
    std::vector<KeyCode> keys;
    float axis;
  };
  const Case cases[] = {
      {"stick alone", 0.4f, 0.0f, {}, 0.4f},
      {"stick and pad", 0.4f, 0.3f, {}, 0.7f},
      {"stick and key clamped", 0.7f, 0.0f, {KeyCode::RightArrow}, 1.0f},
      {"stick against key", 0.5f, 0.0f, {KeyCode::A}, -0.5f},
      {"arrow and letter count once", 0.0f, 0.0f, {KeyCode::LeftArrow, KeyCode::A}, -1.0f},
      {"opposite keys cancel", 0.0f, 0.0f, {KeyCode::LeftArrow, KeyCode::D}, 0.0f},
      {"out of range stick", 3.0f, 0.0f, {}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys pressed for the previous case would otherwise still be held and add to this one.
    input.ReleaseAll();
    input.SetVirtualAxis("Horizontal", c.virtualValue);
    input.SetDeviceAxis("Horizontal", c.deviceValue);
    for (KeyCode key : c.keys) input.SetKey(key, true);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.axis);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.0f);
  }
  EXPECT_FLOAT_EQ(input.GetAxis("Sideways"), 0.0f);
  EXPECT_FALSE(input.HasAxis("Sideways"));
}

TEST_F(InputSystemTest, TouchesGoThroughBeganMovedStationaryAndEnded) {
  auto phases = [&] {
    std::vector<Touch::Phase> out;
    for (const Touch& t : input.touches()) out.push_back(t.phase);
    return out;
  };
  using P = Touch::Phase;
  // The second argument is the pointer's id, and the same id ties the later move and release to
  // this touch.
  input.PointerDown({100, 100}, 1);
  Frame();
  EXPECT_EQ(phases(), std::vector<P>{P::Began});
  input.PointerMove({120, 100}, 1);
  Frame();
  EXPECT_EQ(phases(), std::vector<P>{P::Moved});
  EXPECT_EQ(input.touches().front().position, (Vec2{120, 100}));
  Frame();
  EXPECT_EQ(phases(), std::vector<P>{P::Stationary});
  input.PointerUp({120, 100}, 1);
  Frame();
  EXPECT_EQ(phases(), std::vector<P>{P::Ended});
  // An ended touch stays listed for one frame, so its end can be read, and is gone at the next.
  Frame();
  EXPECT_TRUE(input.touches().empty());
}

TEST(KeyCodeTest, EveryKeyNameReadsBackAndUnknownNamesAreRejected) {
  // Walks the enumerators by number, which needs the values from A up to Count to have no gaps.
  for (int k = static_cast<int>(KeyCode::A); k < static_cast<int>(KeyCode::Count); ++k) {
    auto key = static_cast<KeyCode>(k);
    SCOPED_TRACE(KeyName(key));
    EXPECT_EQ(KeyFromName(KeyName(key)), key);
  }
  // Matching is exact: case, leading zeros, trailing characters and spaces all count, and the
  // function keys stop short of F13.
  for (const char* bad : {"", "a", "F0", "F13", "F01", "F1x", "Esc", "AA", "LeftArrow "}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(KeyFromName(bad).has_value());
  }
}

}  // namespace
}  // namespace engine
