#pragma once

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundType.h"
#include "game/presentation/audio/StackFader.h"

// A clean engine, an empty preference folder of its own and no audio manager yet. The manager
// comes from its template (content/prefabs/Singleton/AudioManager.cpp) with the game's mixer.
class AudioTest : public ::testing::Test {
protected:
    using AudioManager = Quorvale::Audio::AudioManager;
    using SoundType = Quorvale::Audio::SoundType;

    void SetUp() override {
        previousData_ = engine::Paths::DataDir();
        data_ = std::filesystem::temp_directory_path() /
                ("saltreign-audio-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::Paths::SetDataDir(data_);
        AudioManager::SetUnSafeInstance(nullptr);
        Quorvale::Audio::StackFader::SetUnSafeInstance(nullptr);
        engine::AudioListener::SetVolume(1.0f);
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        engine.Reset();
        AudioManager::SetUnSafeInstance(nullptr);
        Quorvale::Audio::StackFader::SetUnSafeInstance(nullptr);
        engine::Paths::SetDataDir(previousData_);
        std::filesystem::remove_all(data_);
    }

    // The manager as the game makes it, after its first frame (which loads the volumes).
    AudioManager* Manager() {
        AudioManager* manager = AudioManager::Instance();
        if (manager->MasterMixer)
            for (const char* name : {"Music", "FX", "UI", "Voice"})
                manager->MasterMixer->ClearFloat(name);
        engine.Step();
        return manager;
    }

    // A generated clip of the given length.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 10.0f) {
        return engine::AudioClip::Create(name, seconds);
    }

    float MixerDb(AudioManager* manager, const std::string& name) {
        float db = 999.0f;
        EXPECT_TRUE(manager->MasterMixer->GetFloat(name, db)) << name;
        return db;
    }

    engine::EngineTestHarness engine;
    std::filesystem::path data_;
    std::filesystem::path previousData_;
};
