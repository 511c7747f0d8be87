#pragma once
// An engine whose audio goes to a recorder that keeps every sample, at a low rate so a
// 10 ms frame is exactly 10 mixed frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/engine.h"

namespace engine::test {

struct AudioTestEngine {
  static constexpr int kRate = 1000;
  static constexpr float kFrame = 0.01f;
  static constexpr size_t kFramesPerStep = 10;

  AudioTestEngine() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    recorder = backend.get();
    recorder->SetKeepSamples(true);
    audio = engine.AddService(std::make_unique<AudioService>(engine, std::move(backend), kRate));
    audio->SetObserver(recorder);
  }

  /// Runs one frame and returns the left channel of the sound it mixed.
  std::vector<float> Step() {
    const size_t before = recorder->samples().size();
    engine.Step(kFrame);
    std::vector<float> left;
    for (size_t i = before; i < recorder->samples().size(); i += 2) left.push_back(recorder->samples()[i]);
    // A silence check over an empty frame would pass for nothing.
    EXPECT_EQ(left.size(), kFramesPerStep);
    return left;
  }

  Engine engine;
  RecordingAudioBackend* recorder = nullptr;
  AudioService* audio = nullptr;
};

}  // namespace engine::test
