// Building the cabinet from the skin's "DisplayElements".
#include "TSYEngine/Utilities/TSYString.h"
#include "engine/core/Log.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/skin/SlotMachineSkinLoader.h"

namespace quorvel {

using tessaly::TSYBasicObject;

// The look of a text field, which comes from this table and not from the skin. The text is what
// the label shows until SetText changes it.
struct SlotMachineSkinLoader::FieldStyle {
    Field field;
    float fontSize;
    float tilt;
    const char* text = "";
};

namespace {

constexpr char kGenericFont[] = "Aachen BT";
constexpr float kElementAnimationSpeed = 0.4f;

const std::string& TypeOf(const engine::Dictionary& element) {
    return element.ValueFor("type").Text();
}

// Only a missing key gives the fallback. A key that is present counts even when it holds 0, so an
// alpha of 0 stays 0 and does not become 1.
float Number(const engine::Dictionary& element, std::string_view key, float fallback = 0) {
    return element.Find(key) ? element.ValueFor(key).FloatValue() : fallback;
}

engine::Point PlaceOf(const engine::Dictionary& element) {
    return {Number(element, "x"), Number(element, "y")};
}

}  // namespace

// The map is static and never changed, so the returned pointer stays valid. The keys must match
// the skin's spelling exactly, "Bet Amound Field" included.
const SlotMachineSkinLoader::FieldStyle* SlotMachineSkinLoader::FindFieldStyle(std::string_view type) {
    static const std::map<std::string_view, FieldStyle> kStyles{
        {"Win Field", {Field::Win, 13, -50}},
        {"Line Field", {Field::Lines, 11, -25}},
        {"Bet Amound Field", {Field::TotalBet, 11, -30}},
        {"Bet Field", {Field::BetPerLine, 11, -25}},
        {"Bet Title Field", {Field::BetTitle, 7, -25, "TOTAL BET AMOUNT"}},
        {"Line Win Field", {Field::LineWin, 9, -40}},
    };
    const auto found = kStyles.find(type);
    return found == kStyles.end() ? nullptr : &found->second;
}

// The pointers name virtual methods, so a press reaches the override in a derived class. Null
// tells LoadElement to try the other kinds of element.
SlotMachineSkinLoader::Action SlotMachineSkinLoader::FindAction(std::string_view type) {
    static const std::map<std::string_view, Action> kActions{
        {"Bet Button", &SlotMachineSkinLoader::BetButtonAction},
        {"Max Line Button", &SlotMachineSkinLoader::MaxLineButtonAction},
        {"Line Button", &SlotMachineSkinLoader::LineButtonAction},
        {"Bet Max Button", &SlotMachineSkinLoader::BetMaxButtonAction},
        {"Pay Table Button", &SlotMachineSkinLoader::PayTableButtonAction},
        {"Spin Button", &SlotMachineSkinLoader::SpinButtonAction},
    };
    const auto found = kActions.find(type);
    return found == kActions.end() ? nullptr : found->second;
}

bool SlotMachineSkinLoader::LoadMachineElements() {
    for (const engine::Dictionary* element : machine_files::EntriesOf(*parsedData_, "DisplayElements")) {
        engine::Log("type : %s", TypeOf(*element).c_str());
        LoadGenericElement(*element);
    }
    // The reels load last, when the elements have given them their icon positions and anticipation
    // sprites. A skin without a spin button fails before the reels are loaded.
    return spinButton_ && reels_->LoadContent();
}

// Handles the types that only the generic skins use and leaves the rest to LoadElement. A derived
// class that overrides LoadMachineElements can call LoadElement directly with a font of its own.
void SlotMachineSkinLoader::LoadGenericElement(const engine::Dictionary& element) {
    // A lambda, so that a sprite is set up only for the two anticipation types that need one.
    const auto sprite = [&] {
        TSYBasicObject object;
        SetUpSprite(element, object);
        return object;
    };
    const std::string& type = TypeOf(element);
    if (type == "Bet Up Button") return AddButton(element, &SlotMachineSkinLoader::BetUpButtonAction);
    if (type == "Bet Down Button") return AddButton(element, &SlotMachineSkinLoader::BetDownButtonAction);
    // This and the next line reuse the style of another type name and dereference the result
    // unchecked, so both names must stay in the table of FindFieldStyle.
    if (type == "Bet Per Line Field") return AddLabel(element, *FindFieldStyle("Bet Field"), kGenericFont);
    if (type == "Bet Amount Field") return AddLabel(element, *FindFieldStyle("Bet Amound Field"), kGenericFont);
    if (type == "Anticipation Width") return reels_->SetAnticipationTopAndBottom(sprite());
    if (type == "Anticipation Height") return reels_->SetAnticipationSide(sprite());
    LoadElement(element, kGenericFont);
}

void SlotMachineSkinLoader::LoadElement(const engine::Dictionary& element, const std::string& font) {
    const std::string& type = TypeOf(element);
    if (type == "Icon (0,0)") return reels_->setAnchorIcon(PlaceOf(element));
    if (type == "Icon (0,1)") return reels_->setBottomIcon(PlaceOf(element));
    if (type == "Icon (1,0)") return reels_->setRightIcon(PlaceOf(element));
    // The reels join the display children at this element's turn, so whatever the skin lists later
    // is added after them.
    if (type == "Machine Holder") return addDisplayChild(reels_);
    if (const Action action = FindAction(type)) return AddButton(element, action);
    if (const FieldStyle* style = FindFieldStyle(type)) return AddLabel(element, *style, font);
    AddPicture(element, engine::MakeRef<TSYBasicObject>());
}

void SlotMachineSkinLoader::AddButton(const engine::Dictionary& element, Action action) {
    // The action holds a bare pointer to this screen, so the button must not be pressed once the
    // screen is gone.
    const auto button = engine::MakeRef<SlotsButton>([this, action] { (this->*action)(); });
    const std::string& type = TypeOf(element);
    // If a type occurs twice, FindButton gives the later button, but both stay in the list that
    // receives touches.
    buttons_[type] = button;
    AddToIntercativeList(button);
    AddPicture(element, button);
    // Setting the state also selects a frame, so it has to follow AddPicture, which loads the
    // sprite.
    if (type == "Bet Button") button->setCurrentState(SlotsButton::State::Normal);
    if (type == "Spin Button") setSpinButton(button);
}

void SlotMachineSkinLoader::AddLabel(const engine::Dictionary& element, const FieldStyle& style,
                                     const std::string& font) {
    auto& label = Add<tessaly::TSYTTFLabel>(font, style.fontSize);
    label.SetDimensions({Number(element, "width"), Number(element, "height")});
    label.SetCenter(PlaceOf(element));
    label.setRotationXAxis(style.tilt);
    label.setText(style.text);
    // Each field has one slot. "Bet Field" and "Bet Per Line Field" share theirs, so if a skin has
    // both, only the later label follows the bet.
    labels_[static_cast<int>(style.field)] = &label;
}

void SlotMachineSkinLoader::AddPicture(const engine::Dictionary& element, const engine::Ref<TSYBasicObject>& sprite) {
    // Such an element gets neither a frame nor a place among the display children.
    if (element.ValueFor("isRect").BoolValue()) return;
    SetUpSprite(element, *sprite);
    addDisplayChild(sprite);
}

// Applies an element's picture and placement. An animation is looked up by the path without its
// last component, a still frame by the path without its extension. An element that gives only a
// position ends up unrotated, opaque and at full size.
void SlotMachineSkinLoader::SetUpSprite(const engine::Dictionary& element, TSYBasicObject& sprite) const {
    using tessaly::TSYString;
    const std::string& frame = element.ValueFor("packerId").Text();
    if (element.ValueFor("isAnimated").BoolValue()) {
        sprite.PlayAnimationWithName(TSYString::getStringByRemovingLastPathComponent(frame), kElementAnimationSpeed);
    } else {
        sprite.LoadFrameWithName(TSYString::getStringByDeletingPathExtension(frame));
    }
    machine_files::UseTexture(sprite, machine_files::SheetName(skinFolder_, element.ValueFor("textureName").Text()));
    sprite.SetCenter(PlaceOf(element));
    sprite.SetRotation(Number(element, "rotation"));
    sprite.SetAlpha(Number(element, "alpha", 1));
    sprite.SetScaleX(Number(element, "scaleX", 1));
    sprite.SetScaleY(Number(element, "scaleY", 1));
}

}  // namespace quorvel
