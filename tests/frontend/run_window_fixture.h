#pragma once
// The run scene drawn by the window frontend with SDL's offscreen driver on a
// small screen, for tests that look at the pictures: each shoot() draws one
// more frame, reads it back and keeps a copy in the test temp folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"
#include "engine/scene3d/shape.h"
#include "engine/store/memory_store.h"
#include "frontend/frontend.h"
#include "frontend/png_file.h"
#include "frontend_test_support.h"
#include "tests/support/camera_projection.h"
#include "tests/support/temp_dir.h"

namespace fetest {

class RunWindowFixture : public ::testing::Test {
protected:
    int width_ = 640;  // the window, set before openRun
    int height_ = 360;

    // Profile keys are set on store_ before this.
    void openRun(const std::string& shotPrefix) {
        prefix_ = shotPrefix;
        useHeadlessSdl();
        fe::FrontendOptions o;
        o.width = width_;
        o.height = height_;
        o.frames = 1;
        file_ = dir_.file("shot.png");  // tests run side by side: one folder each
        o.screenshot = file_;
        std::string error;
        frontend_ = fe::Frontend::create(o, error);
        ASSERT_TRUE(frontend_) << error;
        app::SessionConfig sc;
        sc.dataDir = gameData();
        sc.store = &store_;
        sc.seed = 7;
        sc.firstScene = 1;
        sc.audio = frontend_->audio();
        sc.screenWidth = width_;
        sc.screenHeight = height_;
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
    }

    eng::Runtime& rt() { return session_->rt(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt().step();
    }

    // Draws the current moment (one more frame) and reads the picture back.
    void shoot(const std::string& moment) {
        std::filesystem::remove(file_);
        ASSERT_EQ(frontend_->run(rt()), 0);
        std::string error;
        ASSERT_TRUE(fe::PngFile::read(file_, shot_, error)) << error;
        ASSERT_EQ(shot_.width, width_);
        std::filesystem::copy_file(file_, ::testing::TempDir() + "/" + prefix_ + moment + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    Rgb at(int x, int y) const {
        const std::uint8_t* p = shot_.at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
        return {p[0], p[1], p[2]};
    }

    // Where a world point lands on the picture (y from the top), through the
    // main camera.
    bool project(eng::Vec3 world, int& x, int& y) {
        return lrtest::projectThroughMainCamera(rt(), width_, height_, world, x, y);
    }

    lrtest::TempDir dir_;
    eng::MemoryStore store_;
    std::unique_ptr<fe::Frontend> frontend_;
    std::unique_ptr<app::Session> session_;
    std::string file_;
    std::string prefix_;
    fe::Bitmap shot_;
};

}  // namespace fetest
