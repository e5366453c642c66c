#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its positions (world space by default), with widths and colours from
// start to end.
class LineRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the old points and adds zero points; shrinking drops the last ones.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Out-of-range indices are logged and ignored.
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& c) { endColor_ = c; }

    Bounds bounds() const override;
    void Draw(RenderBackend& backend, const Camera& camera) const override;

private:
    std::vector<Vector3> positions_;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

// Leaves a fading line behind its moving object: a point is added each frame the object has
// moved `minVertexDistance` while emitting, and each point lives `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool v) { emitting_ = v; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    bool autodestruct() const { return autodestruct_; }
    void SetAutodestruct(bool v) { autodestruct_ = v; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& c) { endColor_ = c; }

    // Drops every point.
    void Clear() {
        points_.clear();
        firstLive_ = 0;
    }
    int positionCount() const { return static_cast<int>(points_.size() - firstLive_); }
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void PreRender() override;
    void Draw(RenderBackend& backend, const Camera& camera) const override;

private:
    struct Point {
        Vector3 position;
        float born = 0.0f;  // game time
    };
    std::span<const Point> live() const {
        return {points_.data() + firstLive_, points_.size() - firstLive_};
    }
    // In the order they were added, so in the order they die: those before `firstLive_` have
    // died. They are dropped together once they are as many as the live ones, so that a frame
    // looks only at the points dying then, not at every point of every trail.
    std::vector<Point> points_;
    std::size_t firstLive_ = 0;
    float time_ = 5.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    bool emitting_ = true;
    bool autodestruct_ = false;
};

}  // namespace engine
