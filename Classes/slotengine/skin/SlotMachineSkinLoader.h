#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Fonts/TSYTTFLabel.h"
#include "slotengine/data/SlotMachineDataManager.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "slotengine/skin/SlotInteractiveScreen.h"

namespace quorvel {

// A machine's cabinet: the sprites, buttons, labels and reels that its SkinDefinition.json lists.
class SlotMachineSkinLoader : public SlotInteractiveScreen {
public:
    enum class Field { Win, Lines, TotalBet, BetPerLine, BetTitle, LineWin, Count };

    explicit SlotMachineSkinLoader(const std::string& machineId);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    // False after a load that found a file missing or broken. Such a machine must only be unloaded.
    bool IsLoaded() const { return isLoaded_; }

    virtual void BetUpButtonAction() {}
    virtual void BetDownButtonAction() {}
    virtual void BetButtonAction() {}
    virtual void BetMaxButtonAction() {}
    virtual void LineButtonAction() {}
    virtual void MaxLineButtonAction() {}
    virtual void SpinButtonAction() {}
    virtual void PayTableButtonAction() {}
    virtual void Spin() {}
    virtual void GetDataForSpin() {}

    virtual void UpdateBetValues();
    virtual void UpdateWinAmount();
    void SetLineWinText(const std::string& text) { SetText(Field::LineWin, text); }
    // Empty when the skin has no such field.
    std::string GetText(Field field) const;
    // By the "type" of its element; none when the skin has no such button.
    SlotsButton* FindButton(std::string_view type) const;

    ReelStripSimulator& GetReelStripSimulator() const { return *reels_; }
    SlotMachineDataManager& GetDataManager() const { return *dataManager_; }
    bool IsHD() const { return isHD_; }
    engine::Size GetCanvasSize() const { return canvasSize_; }

    const std::string& getSlotMachienName() const { return slotMachienName_; }
    void setSlotMachienName(const std::string& name) { slotMachienName_ = name; }
    // With a slash at its end.
    const std::string& getSkinFolder() const { return skinFolder_; }
    void setSkinFolder(const std::string& folder) { skinFolder_ = folder; }
    SlotsButton* getSpinButton() const { return spinButton_.get(); }
    void setSpinButton(engine::Ref<SlotsButton> button) { spinButton_ = std::move(button); }
    engine::Dictionary* getParsedData() const { return parsedData_.get(); }
    void setParsedData(engine::Ref<engine::Dictionary> data) { parsedData_ = std::move(data); }

protected:
    // Reads "isHD" and loads the sheets. False when the skin or one of its sheets is missing or broken.
    bool LoadTextures();
    // Builds the elements and loads the reels. False when the machine could not be played.
    virtual bool LoadMachineElements();
    // Builds an element of a type that every machine knows; any other type is a plain sprite.
    void LoadElement(const engine::Dictionary& element, const std::string& font);
    void SetText(Field field, const std::string& text);

    engine::Ref<ReelStripSimulator> reels_;
    engine::Ref<SlotMachineDataManager> dataManager_;
    bool isLoaded_ = false;

private:
    struct FieldStyle;
    using Action = void (SlotMachineSkinLoader::*)();

    static const FieldStyle* FindFieldStyle(std::string_view type);
    static Action FindAction(std::string_view type);
    void LoadGenericElement(const engine::Dictionary& element);
    void AddButton(const engine::Dictionary& element, Action action);
    void AddLabel(const engine::Dictionary& element, const FieldStyle& style, const std::string& font);
    void AddPicture(const engine::Dictionary& element, const engine::Ref<tessaly::TSYBasicObject>& sprite);
    void SetUpSprite(const engine::Dictionary& element, tessaly::TSYBasicObject& sprite) const;

    std::string slotMachienName_;
    std::string skinFolder_;
    engine::Ref<engine::Dictionary> parsedData_;
    std::vector<tessaly::SheetLease> skinSheets_;
    std::array<engine::Ref<tessaly::TSYTTFLabel>, static_cast<int>(Field::Count)> labels_;
    std::map<std::string, engine::Ref<SlotsButton>, std::less<>> buttons_;
    engine::Ref<SlotsButton> spinButton_;
    engine::Size canvasSize_;
    bool isHD_ = false;
};

// A skin loader that loads the skin's sheets and builds nothing from them.
class PWFSlotMachineSkinLoader : public SlotMachineSkinLoader {
public:
    using SlotMachineSkinLoader::SlotMachineSkinLoader;

    void LoadContent() override { isLoaded_ = LoadTextures(); }
};

}  // namespace quorvel
