#pragma once

#include <array>
#include <string_view>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "bonusgames/doubleornothing/DoNBasicObject.h"

namespace vodezeri {

// The card's suit.
enum class CardType { Clubs = 0, Spades = 1, Hearts = 2, Diamonds = 3 };
inline constexpr int kCardTypeCount = 4;

// The card's value, in the order of its frames: the ace, the numbers 2 to 10, then king, queen and jack.
enum class CardValue { Ace = 0, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, King, Queen, Jack };
inline constexpr int kCardValueCount = 13;

// The team whose picture stands for a suit's colour: zel's for the black suits, dorv's for the red ones.
enum class CardPet { Dorv = 0, Zel = 1 };

// The card of the double-or-nothing table. It lies face down, and turns over in 3-D: the back and the face parts stand
// on one spot, half a turn apart, and each shows only while it faces the viewer. Needs the "doubleOrNothing" sheet.
class DoNCardObject : public engine::Object {
public:
    DoNCardObject();

    // Face down, showing this card once turned.
    void SetCard(CardType type, CardValue value);
    // Turns the card face up over 24 frames, then posts notification::kCardRevealed.
    void RevealCard();
    // Face down again, at once.
    void ResetCard();

    CardType GetCardType() const { return type_; }
    CardValue GetCardValue() const { return value_; }
    CardPet GetCardPetType() const { return pet_; }
    bool IsCardRevealing() const { return revealing_; }
    // Degrees about the vertical axis: 0 face down, 180 face up.
    float GetTurn() const { return back_.getRotationY(); }

    void DrawCard();

private:
    void CardRevealing(engine::Object* degrees);
    void CardRevealed();
    void TurnTo(float degrees);
    auto FaceParts() { return std::array{&suit_, &largeValue_, &smallValue_, &petPicture_}; }

    tessaly::TSYBasicObject whiteCard_;  // fixes where the card lies; never drawn
    tessaly::DoNBasicObject back_;
    tessaly::DoNBasicObject suit_;
    tessaly::DoNBasicObject largeValue_;
    tessaly::DoNBasicObject smallValue_;
    tessaly::DoNBasicObject petPicture_;
    CardType type_ = CardType::Clubs;
    CardValue value_ = CardValue::Ace;
    CardPet pet_ = CardPet::Zel;
    bool revealing_ = false;
};

}  // namespace vodezeri
