#pragma once
// Progress of an asynchronous scene load: rises over a few frames, holds at 0.9 until the
// switch (or while activation is not allowed), and is 1 and done once the scene is in.

namespace engine {

struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace engine
