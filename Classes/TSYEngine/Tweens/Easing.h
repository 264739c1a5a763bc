/*
 * Offers every easing in three forms: a name, an equation and a class that wraps the equation
 * behind a virtual call. A tween is given the name, finds the class in the table of Tween.cpp and
 * then asks the object for a value per frame. A new easing therefore needs all three forms and a
 * row in that table; without the row its name falls back to EaseNone.
 */
#pragma once

#include "engine/core/Object.h"

namespace tessaly {

// The names by which a tween is given its easing.
inline constexpr char kTweenEaseNone[] = "EaseNone";
// Names are compared whole and with case, so "easeInCubic" would not be found.
inline constexpr char kTweenEaseInCubic[] = "EaseInCubic";
inline constexpr char kTweenEaseOutCubic[] = "EaseOutCubic";
inline constexpr char kTweenEaseInOutCubic[] = "EaseInOutCubic";
inline constexpr char kTweenEaseInQuad[] = "EaseInQuad";
inline constexpr char kTweenEaseOutQuad[] = "EaseOutQuad";
inline constexpr char kTweenEaseInOutQuad[] = "EaseInOutQuad";
inline constexpr char kTweenEaseInQuint[] = "EaseInQuint";
inline constexpr char kTweenEaseOutQuint[] = "EaseOutQuint";
inline constexpr char kTweenEaseInOutQuint[] = "EaseInOutQuint";
inline constexpr char kTweenEaseInBounce[] = "EaseInBounce";
inline constexpr char kTweenEaseOutBounce[] = "EaseOutBounce";
inline constexpr char kTweenEaseInOutBounce[] = "EaseInOutBounce";
inline constexpr char kTweenEaseInBack[] = "EaseInBack";
inline constexpr char kTweenEaseOutBack[] = "EaseOutBack";
inline constexpr char kTweenEaseInOutBack[] = "EaseInOutBack";
inline constexpr char kTweenEaseInExpo[] = "EaseInExpo";
inline constexpr char kTweenEaseOutExpo[] = "EaseOutExpo";
inline constexpr char kTweenEaseInOutExpo[] = "EaseInOutExpo";
inline constexpr char kTweenEaseInSine[] = "EaseInSine";
inline constexpr char kTweenEaseOutSine[] = "EaseOutSine";
inline constexpr char kTweenEaseInOutSine[] = "EaseInOutSine";
inline constexpr char kTweenEaseInCirc[] = "EaseInCirc";
inline constexpr char kTweenEaseOutCirc[] = "EaseOutCirc";
inline constexpr char kTweenEaseInOutCirc[] = "EaseInOutCirc";
inline constexpr char kTweenEaseInQuart[] = "EaseInQuart";
inline constexpr char kTweenEaseOutQuart[] = "EaseOutQuart";
inline constexpr char kTweenEaseInOutQuart[] = "EaseInOutQuart";
inline constexpr char kTweenEaseInElastic[] = "EaseInElastic";
inline constexpr char kTweenEaseOutElastic[] = "EaseOutElastic";
inline constexpr char kTweenEaseInOutElastic[] = "EaseInOutElastic";

// The value at frame t of d, on the way from b to b + c.
using EasingEquation = double(double t, double b, double c, double d);
// Linear: from 10 with a change of 20, frame 15 of 30 gives 20.
EasingEquation easeNone;
// In starts slowly, Out ends slowly and InOut does both: at half time the cubic ones have covered
// 0.125, 0.875 and 0.5 of the change.
EasingEquation easeInCubic, easeOutCubic, easeInOutCubic;
// A higher power holds back longer: at half time, easing in has covered 0.25 here, 0.0625 for
// Quart and 0.03125 for Quint.
EasingEquation easeInQuad, easeOutQuad, easeInOutQuad;
EasingEquation easeInQuint, easeOutQuint, easeInOutQuint;
// These turn back on the way but stay between b and b + c.
EasingEquation easeInBounce, easeOutBounce, easeInOutBounce;
// These leave the range from b to b + c: easing in first goes back by up to c / 27, at a third of
// the time. What receives the value must bear that.
EasingEquation easeInBack, easeOutBack, easeInOutBack;
EasingEquation easeInExpo, easeOutExpo, easeInOutExpo;
EasingEquation easeInSine, easeOutSine, easeInOutSine;
// Here t must stay within 0 to d; outside it the result can be not a number.
EasingEquation easeInCirc, easeOutCirc, easeInOutCirc;
EasingEquation easeInQuart, easeOutQuart, easeInOutQuart;
// Besides t / d, these depend on d itself, since the phase is cut to whole frames: the same share
// of the time can give another value in a longer tween.
EasingEquation easeInElastic, easeOutElastic, easeInOutElastic;

// An easing equation as an object, which a tween holds.
class TweenObject : public engine::Object {
public:
    // All input comes with the call and nothing is remembered, so frames may be asked for in any
    // order.
    virtual double CalculatePositionWith(double t, double b, double c, double d) const = 0;
};

// The object of one equation.
template <EasingEquation* Equation>
class Easing : public TweenObject {
public:
    // The equation is part of the type, so the object stores no pointer to it.
    double CalculatePositionWith(double t, double b, double c, double d) const override { return Equation(t, b, c, d); }
};

using EaseNone = Easing<easeNone>;
using EaseInCubic = Easing<easeInCubic>;
using EaseOutCubic = Easing<easeOutCubic>;
using EaseInOutCubic = Easing<easeInOutCubic>;
using EaseInQuad = Easing<easeInQuad>;
using EaseOutQuad = Easing<easeOutQuad>;
using EaseInOutQuad = Easing<easeInOutQuad>;
using EaseInQuint = Easing<easeInQuint>;
using EaseOutQuint = Easing<easeOutQuint>;
using EaseInOutQuint = Easing<easeInOutQuint>;
using EaseInBounce = Easing<easeInBounce>;
using EaseOutBounce = Easing<easeOutBounce>;
using EaseInOutBounce = Easing<easeInOutBounce>;
using EaseInBack = Easing<easeInBack>;
using EaseOutBack = Easing<easeOutBack>;
using EaseInOutBack = Easing<easeInOutBack>;
using EaseInExpo = Easing<easeInExpo>;
using EaseOutExpo = Easing<easeOutExpo>;
using EaseInOutExpo = Easing<easeInOutExpo>;
using EaseInSine = Easing<easeInSine>;
using EaseOutSine = Easing<easeOutSine>;
using EaseInOutSine = Easing<easeInOutSine>;
using EaseInCirc = Easing<easeInCirc>;
using EaseOutCirc = Easing<easeOutCirc>;
using EaseInOutCirc = Easing<easeInOutCirc>;
using EaseInQuart = Easing<easeInQuart>;
using EaseOutQuart = Easing<easeOutQuart>;
using EaseInOutQuart = Easing<easeInOutQuart>;
using EaseInElastic = Easing<easeInElastic>;
using EaseOutElastic = Easing<easeOutElastic>;
using EaseInOutElastic = Easing<easeInOutElastic>;

}  // namespace tessaly
