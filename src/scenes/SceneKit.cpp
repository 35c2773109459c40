/*
 * Builds the game's UI in code: each helper creates or takes a GameObject, sets its RectTransform,
 * adds components and returns the part the caller goes on working with. The larger helpers stack
 * on the smaller ones: textBar goes through addValueBar and panel down to addFlatImage,
 * windowFrame starts from messageFrame, and localCanvas from screenCanvas. Later siblings are
 * drawn over earlier ones, so the order of creation is also the draw order. The helpers keep no
 * state between calls.
 */
#include "src/scenes/SceneKit.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/audio/AudioClip.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/audio/ButtonSoundAgent.h"
#include "src/ui/audio/SoundBuilder.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/widgets/SliderText.h"

namespace game::scenekit {

engine::GameObject* screenCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    go->addComponent<engine::CanvasScaler>()->setReferenceResolution(kDesignResolution);
    return go;
}

// The white sprite adds no colour of its own, so the tint alone decides what is seen. The image
// keeps its default touch setting; callers that want touches to pass through switch it off on the
// returned image.
engine::Image* addFlatImage(engine::GameObject* go, engine::Color color) {
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Sprite::white());
    image->setColor(color);
    return image;
}

// A generated nine-slice panel from the art table, drawn in its own colours; a flat tint where the table has
// none.
engine::Image* addPanelImage(engine::GameObject* go, std::string_view path, engine::Color fallback) {
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::load<engine::Sprite>(path);
    // A missing sprite loads as null, and the flat image then stands in, so go gets one image on
    // either path.
    if (!sprite) return addFlatImage(go, fallback);
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(std::move(sprite));
    // Slicing keeps the panel's corners at their own size while its middle stretches, so one
    // picture serves frames and buttons of different sizes.
    image->setType(engine::Image::Type::Sliced);
    return image;
}

namespace {
// The kit's button colours, each drawn by the generated panel of that colour.
std::string_view buttonPanel(engine::Color color) {
    if (color == kAcceptColor) return "ui/panels/button";
    if (color == kDeclineColor) return "ui/panels/buttonRed";
    if (color == kNeutralColor) return "ui/panels/buttonBlue";
    return {};
}
}  // namespace

// go itself becomes the back and carries the slider. The slider sizes Fill within its parent,
// FillArea, which is stretched over the whole box, so a full value covers the full bar.
engine::Slider* addValueBar(engine::GameObject* go, engine::Color back, engine::Color fill) {
    addFlatImage(go, back)->setRaycastTarget(false);
    engine::GameObject* area = engine::GameObject::createUi("FillArea", go->transform());
    area->rectTransform()->stretchToParent();
    engine::GameObject* bar = panel("Fill", area->transform(), fill);
    bar->getComponent<engine::Image>()->setRaycastTarget(false);
    auto* slider = go->addComponent<engine::Slider>();
    slider->setFillRect(bar->rectTransform());
    slider->setInteractable(false);
    return slider;
}

// The caption is created after the bar's parts, which puts it above the fill.
SliderText* textBar(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    engine::Color back, engine::Color fill) {
    engine::GameObject* go = uiChild(name, parent, size, position);
    addValueBar(go, back, fill);
    engine::GameObject* caption = engine::GameObject::createUi("Label", go->transform());
    caption->rectTransform()->stretchToParent();
    // The cast cuts the fraction off: a bar 36 high gives 21.6 and so a font size of 21.
    addText(caption, "", static_cast<int>(size.y * 0.6f))->setRaycastTarget(false);
    auto* text = go->addComponent<SliderText>();
    text->reset();
    return text;
}

// The image is left as a touch target. The blocker of localCanvas depends on that, while
// addValueBar turns it off for its fill.
engine::GameObject* panel(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->stretchToParent();
    addFlatImage(go, color);
    return go;
}

engine::Text* addText(engine::GameObject* go, std::string text, int fontSize, engine::Color color) {
    auto* label = go->addComponent<engine::Text>();
    label->setText(std::move(text));
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The anchors stay at their default, a single point in the parent's centre. That is why sizeDelta
// is the real size here; with stretched anchors it would be added to the parent's size.
engine::GameObject* uiChild(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

engine::RectTransform* verticalScroll(engine::GameObject* view) {
    addFlatImage(view, {0, 0, 0, 0.01f});
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* viewport = engine::GameObject::createUi("Viewport", view->transform());
    viewport->rectTransform()->stretchToParent();
    viewport->addComponent<engine::RectMask2D>();
    scroll->setViewport(viewport->rectTransform());
    engine::GameObject* content = engine::GameObject::createUi("Content", viewport->transform());
    engine::RectTransform* rect = content->rectTransform();
    // Both anchors lie on the viewport's top edge, one at each end, so a width delta of 0 means
    // "as wide as the viewport". In a viewport 900 wide, a caller that sets the size delta to {0,
    // 1500} gets a content of 900 x 1500.
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({1, 1});
    // With the pivot on the top edge, content that gains height grows downwards and its first row
    // stays in place.
    rect->setPivot({0.5f, 1});
    rect->setSizeDelta({0, 0});
    // The pivot change moved the content by half its default height; without this the list opens
    // shifted and springs back.
    rect->setAnchoredPosition({0, 0});
    scroll->setContent(rect);
    return rect;
}

engine::Image* pictureBox(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position,
                          const std::string& path) {
    auto* image = uiChild(name, parent, size, position)->addComponent<engine::Image>();
    if (!path.empty()) image->setSprite(engine::Resources::load<engine::Sprite>(path));
    // The picture is fitted inside the box, not stretched to it: a 200 x 100 picture in a 100 x
    // 100 box is drawn 100 x 50.
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// The face number is the last part of the picture's path. The same path goes to the placeholder,
// so its label tells which picture the table lacks.
std::shared_ptr<engine::Sprite> diceFace(int face, engine::Vector2 placeholderSize) {
    const std::string path = ResourcePaths::join(ResourcePaths::kDiceFacePictures, std::to_string(face));
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) return sprite;
    return engine::Sprite::placeholder(path, placeholderSize);
}

// Only the clip and the volume are set; the other fields keep SoundBuilder's defaults. The result
// is a plain value the caller may change further, as the background music does with loop.
SoundBuilder soundOf(std::string_view clip, float volumeScale) {
    SoundBuilder b;
    b.clip = engine::AudioClip::load(clip);
    b.volumeScale = volumeScale;
    return b;
}

engine::GameObject* uiBox(engine::Transform* parent, std::string name, engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(std::move(name), parent);
    engine::RectTransform* rt = go->rectTransform();
    // Both anchors sit in the parent's bottom left corner and the pivot stays in the box's middle,
    // so centre counts from that corner. Directly on the 1080 x 1920 canvas, {540, 960} is the
    // middle of the screen, where uiChild would take {0, 0}.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return go;
}

engine::GameObject* label(const std::string& name, engine::Transform* parent, const std::string& text,
                          engine::Vector2 position, int fontSize) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta({1000, 160});
    go->rectTransform()->setAnchoredPosition(position);
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    return go;
}

// The object carries the image, the button and the click sound, and a stretched child carries the
// caption. The colour picks the look: one of the kit's colours gets its generated panel, another a
// flat image.
engine::Button* textButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    const std::string_view panelPath = buttonPanel(color);
    engine::Image* image = panelPath.empty() ? addFlatImage(go, color) : addPanelImage(go, panelPath, color);
    auto* button = go->addComponent<engine::Button>();
    button->setTargetGraphic(image);
    // The listener holds a Ref and asks it at each click, so a click after the agent is gone plays
    // nothing instead of using a dead pointer.
    engine::Ref<ButtonSoundAgent> click(go->addComponent<ButtonSoundAgent>());
    button->onClick.addListener([click] {
        if (ButtonSoundAgent* agent = click.get()) agent->play();
    });
    engine::GameObject* caption_ = engine::GameObject::createUi(name + "Label", go->transform());
    caption_->rectTransform()->stretchToParent();
    // The caption covers the whole button, so it must not take touches itself; they go to the
    // button's image.
    addText(caption_, caption, 44)->setRaycastTarget(false);
    return button;
}

// The true argument includes inactive objects, so the caption is found even while the button is
// switched off.
engine::Text* buttonText(engine::Button* button) { return button->gameObject()->getComponentInChildren<engine::Text>(true); }

engine::GameObject* messageFrame(const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->rectTransform()->setSizeDelta(size);
    addPanelImage(go, "ui/panels/panel", kWindowColor);
    return go;
}

engine::GameObject* windowFrame(const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = messageFrame(name, size);
    engine::GameObject* strip = engine::GameObject::createUi("TitleStrip", go->transform());
    strip->rectTransform()->setSizeDelta({size.x, 120});
    // Positions count from the frame's centre, and the strip is 120 high. For size.y = 1000 its
    // middle is at 440 and it spans 380 to 500, flush with the top edge.
    strip->rectTransform()->setAnchoredPosition({0, size.y / 2 - 60});
    addFlatImage(strip, {0.24f, 0.29f, 0.40f, 1})->setRaycastTarget(false);
    return go;
}

engine::GameObject* localCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = screenCanvas(name, sortingOrder);
    auto* local = go->addComponent<CanvasLocal>();
    // The blocker is drawn last and clear: it only takes the touches meant for the scene below a popup.
    engine::GameObject* blocker = panel("RaycastBlocker", go->transform(), engine::Color{0, 0, 0, 0});
    // A clear colour does not stop the panel from taking touches, since its image is still a touch
    // target.
    local->raycastBlocker = blocker;
    return go;
}

// Only exactly 1 takes the ".one" text. 0 and negative counts take ".many", so a stem "gems" with
// 0 looks up "gems.many" and fills in 0.
std::string countText(std::string_view stem, int count) {
    return text(std::string(stem) + (count == 1 ? ".one" : ".many"), count);
}

}  // namespace game::scenekit
