/*
 * Shows one playing card and turns it over, keeping the back and the face parts on a single spot
 * and turning them only through TurnTo. SetCard chooses the pictures and lays the card face down;
 * RevealCard then starts a tween whose steps arrive in CardRevealing and whose end arrives in
 * CardRevealed. That last call posts the notification that tells observers the turn is over.
 * SetCard belongs before RevealCard, since it drops the card's tweens.
 */
#include "bonusgames/doubleornothing/DoNCardObject.h"

#include <string>

#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "TSYEngine/Tweens/Easing.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "TSYEngine/Utilities/BoxedNumber.h"

namespace vodezeri {
namespace {

using tessaly::Tweener;

// Indexed by CardType, so the order must follow that enum: Hearts is 2 and finds "heart".
constexpr std::array<std::string_view, kCardTypeCount> kSuitFrames{"doubleOrNothing/Clubs", "doubleOrNothing/Spades",
                                                                   "doubleOrNothing/heart", "doubleOrNothing/diamond"};
constexpr std::array<std::string_view, kCardValueCount> kValueFrames{
    "doubleOrNothing/number/A", "doubleOrNothing/number/2",  "doubleOrNothing/number/3", "doubleOrNothing/number/4",
    "doubleOrNothing/number/5", "doubleOrNothing/number/6",  "doubleOrNothing/number/7", "doubleOrNothing/number/8",
    "doubleOrNothing/number/9", "doubleOrNothing/number/10", "doubleOrNothing/number/K", "doubleOrNothing/number/Q",
    "doubleOrNothing/number/J"};
constexpr std::string_view kSmallValueSuffix = "_1";
// By CardPet.
constexpr std::array<std::string_view, 2> kPetFrames{"doubleOrNothing/dorv", "doubleOrNothing/Zel"};

constexpr int kRevealFrames = 24;
constexpr float kFaceDown = 0;
constexpr float kFaceUp = 180;
constexpr engine::Color kBlackInk{0.1f, 0.1f, 0.1f, 1};
constexpr engine::Color kRedInk{1, 0, 0, 1};

bool IsBlack(CardType type) {
    return type == CardType::Clubs || type == CardType::Spades;
}

}  // namespace

DoNCardObject::DoNCardObject()
    : whiteCard_("doubleOrNothing/WhiteCard", tessaly::kLayoutCentre), back_("doubleOrNothing/cardBack") {
    // Where the white card's picture lies on the screen, in whole units.
    const float x = static_cast<int>(whiteCard_.GetX() + whiteCard_.GetOffsetX());
    const float y = static_cast<int>(whiteCard_.GetY() + whiteCard_.GetOffsetY());
    back_.SetPosition(x, y);
    for (tessaly::DoNBasicObject* part : FaceParts()) part->SetPosition(x, y);
    SetCard(CardType::Clubs, CardValue::Ace);
}

void DoNCardObject::SetCard(CardType type, CardValue value) {
    type_ = type;
    value_ = value;
    pet_ = IsBlack(type) ? CardPet::Zel : CardPet::Dorv;
    // A reveal still running would go on turning the new card and then announce it, so it is
    // stopped before the pose is reset.
    Tweener::RemoveTweensInAScreen(this);
    revealing_ = false;
    TurnTo(kFaceDown);

    const std::string_view valueFrame = kValueFrames[static_cast<int>(value)];
    suit_.LoadFrameWithName(kSuitFrames[static_cast<int>(type)]);
    largeValue_.LoadFrameWithName(valueFrame);
    smallValue_.LoadFrameWithName(std::string(valueFrame) + std::string(kSmallValueSuffix));
    petPicture_.LoadFrameWithName(kPetFrames[static_cast<int>(pet_)]);
    const engine::Color ink = IsBlack(type) ? kBlackInk : kRedInk;
    // Only the two value pictures are tinted; the suit and the pet keep their own colours.
    for (tessaly::DoNBasicObject* part : {&largeValue_, &smallValue_}) part->SetColorWith(ink.red, ink.green, ink.blue);
}

void DoNCardObject::RevealCard() {
    revealing_ = true;
    Tweener::AddTween(tessaly::kTweenEaseInOutSine, kFaceDown, kFaceUp, kRevealFrames, this,
                      &DoNCardObject::CardRevealed, &DoNCardObject::CardRevealing);
}

void DoNCardObject::ResetCard() {
    revealing_ = false;
    TurnTo(kFaceDown);
}

void DoNCardObject::CardRevealing(engine::Object* degrees) {
    TurnTo(static_cast<float>(engine_extensions::Unbox<double>(degrees)));
}

// Clears the flag before posting, so an observer that asks IsCardRevealing gets false.
void DoNCardObject::CardRevealed() {
    revealing_ = false;
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kCardRevealed);
}

// The face lies half a turn behind the back.
void DoNCardObject::TurnTo(float degrees) {
    // At 0 the back faces the viewer and the face parts stand at 180, culled. At 180 the back is
    // culled and the face parts stand at 360, a full turn, so they are seen the right way round.
    back_.setRotationY(degrees);
    for (tessaly::DoNBasicObject* part : FaceParts()) part->setRotationY(degrees + kFaceUp);
}

// The back can come last without covering the face, because culling hides it once the card is past
// a quarter turn.
void DoNCardObject::DrawCard() {
    for (tessaly::DoNBasicObject* part : {&suit_, &petPicture_, &smallValue_, &largeValue_, &back_}) part->Draw();
}

}  // namespace vodezeri
