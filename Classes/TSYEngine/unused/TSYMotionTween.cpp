/*
 * Reads a motion XML file into one ready pose per frame, so that playing it is a plain lookup. The
 * parser feeds Reader, which notes the source pose and collects keyframes by index as their
 * elements start. When the Motion element ends, it works out the pose of each frame from the
 * keyframes around it. Source has to come before the keyframes, because their values are converted
 * against it as they are read.
 */
#include "TSYEngine/unused/TSYMotionTween.h"

#include <cmath>
#include <map>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "engine/core/Log.h"
#include "engine/io/SaxParser.h"

namespace tessaly {
namespace {

using Pose = TSYMotionTween::Pose;

Pose Between(const Pose& from, const Pose& to, float progress) {
    Pose pose;
    // A field added to Pose has to be listed here, or gliding frames keep its default. Angles are
    // blended as plain numbers: halfway from 350 to 10 is 180, not 0.
    for (float Pose::*value : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
        pose.*value = std::lerp(from.*value, to.*value, progress);
    }
    return pose;
}

}  // namespace

// In the file y runs downwards and angles clockwise, and a keyframe's values are relative to the source's. The frames
// after a keyframe glide to the next one when it holds a <tweens> element, and otherwise stand still.
class TSYMotionTween::Reader : public engine::SaxDelegate {
public:
    explicit Reader(TSYMotionTween& motion) : motion_(motion) {}

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override {
        if (name == "Motion") duration_ = ReadFrameNumber(attributes, "duration", 1, kMostFrames);
        if (name == "Source") ReadSource(attributes);
        if (name == "Keyframe") ReadKeyframe(attributes);
        // This and Color belong to the keyframe read last, or to keyframe 0 before there is one.
        if (name == "tweens") Current().glides = true;
        if (name == "Color") Current().pose.alpha = attributes.Number("alphaMultiplier", Current().pose.alpha);
    }

    void endElement(std::string_view name) override {
        if (name != "Motion" || refused_) return;
        // Starts from the poses already there, so a repeated end of Motion adds no frame twice.
        for (int frame = motion_.GetDuration(); frame < duration_; ++frame) motion_.poses_.push_back(PoseAt(frame));
    }

private:
    struct Keyframe {
        Pose pose;
        bool glides = false;
    };

    Keyframe& Current() { return keyframes_[index_]; }

    int ReadFrameNumber(const engine::XmlAttributes& attributes, const char* name, int lowest, int highest) {
        const float number = attributes.Number(name);
        // Compared as a float before the cast, because casting a number too large for int is
        // undefined. NaN fails both tests and is refused as well. A fraction is dropped: 12.7
        // gives 12.
        if (number >= static_cast<float>(lowest) && number <= static_cast<float>(highest))
            return static_cast<int>(number);
        refused_ = true;
        return lowest;
    }

    void ReadSource(const engine::XmlAttributes& attributes) {
        // Turns the file's downward y into upward layout units: with a layout height of 320 and 2
        // pixels per unit, y 100 becomes 320 - 50 = 270. A keyframe y of 20 then gives 270 - 10 =
        // 260.
        source_ = {attributes.Number("x") / pixelsPerUnit_,
                   EngineUtils::GetInstance().layoutHeight - attributes.Number("y") / pixelsPerUnit_,
                   attributes.Number("scaleX", 1),
                   attributes.Number("scaleY", 1),
                   -attributes.Number("rotation"),
                   1};
        // Frames before the first keyframe of the file stand here, and that keyframe starts from
        // it.
        keyframes_[0].pose = source_;
        if (const char* symbol = attributes.Find("symbolName")) motion_.symbolName_ = symbol;
        if (const float rate = attributes.Number("frameRate"); rate > 0) motion_.frameTime_ = 1 / rate;
    }

    void ReadKeyframe(const engine::XmlAttributes& attributes) {
        // Taken before index_ moves on, so that an attribute left out keeps the previous
        // keyframe's value. Given values count from the source, not from that keyframe: with
        // source x 100, keyframes of 10, none and 30 stand at 110, 110 and 130.
        Pose pose = Current().pose;
        if (attributes.Find("x")) pose.x = source_.x + attributes.Number("x") / pixelsPerUnit_;
        if (attributes.Find("y")) pose.y = source_.y - attributes.Number("y") / pixelsPerUnit_;
        if (attributes.Find("rotation")) pose.rotation = source_.rotation - attributes.Number("rotation");
        if (attributes.Find("scaleX")) pose.scaleX = source_.scaleX * attributes.Number("scaleX");
        if (attributes.Find("scaleY")) pose.scaleY = source_.scaleY * attributes.Number("scaleY");
        index_ = ReadFrameNumber(attributes, "index", 0, kMostFrames - 1);
        Current().pose = pose;
    }

    Pose PoseAt(int frame) const {
        const auto next = keyframes_.upper_bound(frame);
        // There is always a keyframe at or before the frame, because the map starts with one at 0.
        const auto& [index, keyframe] = *std::prev(next);
        if (next == keyframes_.end() || !keyframe.glides) return keyframe.pose;
        // With keyframes at 0 and 10, frame 4 is 0.4 of the way, so x from 100 to 200 gives 140.
        // The divisor is at least 1, as the next index is larger.
        return Between(keyframe.pose, next->second.pose, static_cast<float>(frame - index) / (next->first - index));
    }

    TSYMotionTween& motion_;
    const float pixelsPerUnit_ = EngineUtils::GetInstance().getIsIPad() ? 2 : 1;
    Pose source_;
    std::map<int, Keyframe> keyframes_{{0, {}}};
    int index_ = 0;
    int duration_ = 0;
    // Once set it stays set, and no poses are made, which LoadMotionFromFile takes as a failure.
    bool refused_ = false;
};

engine::Ref<TSYMotionTween> TSYMotionTween::LoadMotionFromFile(const std::string& file) {
    // Any case will do, and the check covers the whole name, not only its end. This refusal is not
    // logged.
    if (TSYString::toLower(file).find(".xml") == std::string::npos) return nullptr;
    auto motion = engine::MakeRef<TSYMotionTween>();
    if (Reader reader(*motion); engine::ParseXmlFile(file, reader) && !motion->poses_.empty()) return motion;
    engine::Log("Parsing failed in TSYMotionTween");
    return nullptr;
}

}  // namespace tessaly
