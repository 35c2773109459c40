#pragma once
// The skin picker: a large preview of the hero in its worn skin and one cell per skin.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/progression/ILvHeroSkin.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupSelectHeroSkin : public PopupSingleton<PopupSelectHeroSkin> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSelectHeroSkin";
    static constexpr std::string_view kTemplateName = "PopupSelectHeroSkin";
    // The skins every hero has.
    static constexpr int kSkinIds[] = {1, 2};

    engine::TemplateBuilder itemTemplate;
    engine::Transform* layout = nullptr;
    engine::Transform* animPreviewContainer = nullptr;
    engine::Text* textGuide = nullptr;
    const HeroAsset* heroAsset = nullptr;
    ILvHeroSkin* currentItem = nullptr;
    std::vector<ILvHeroSkin*> listItem;

    static PopupSelectHeroSkin* show(const HeroAsset& hero);
    static std::string skinPicture(int heroId, int skinId);
    // Replaces whatever container shows with the hero in that skin.
    static void showSkinPreview(engine::Transform* container, int heroId, int skinId);

    void setData(const HeroAsset& hero);
    void onSkinChanged(ILvHeroSkin* item);
};

}  // namespace game
