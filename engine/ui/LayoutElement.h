#pragma once
// Sizes a layout group uses for this object instead of what its other components report (a value below
// zero leaves that size to them), or takes the object out of its group's layout.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool v) { ignoreLayout_ = v; setDirty(); }

    float minWidth() const override { return minWidth_; }
    void setMinWidth(float v) { minWidth_ = v; setDirty(); }
    float minHeight() const override { return minHeight_; }
    void setMinHeight(float v) { minHeight_ = v; setDirty(); }
    float preferredWidth() const override { return preferredWidth_; }
    void setPreferredWidth(float v) { preferredWidth_ = v; setDirty(); }
    float preferredHeight() const override { return preferredHeight_; }
    void setPreferredHeight(float v) { preferredHeight_ = v; setDirty(); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void setFlexibleWidth(float v) { flexibleWidth_ = v; setDirty(); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void setFlexibleHeight(float v) { flexibleHeight_ = v; setDirty(); }
    int layoutPriority() const override { return layoutPriority_; }
    void setLayoutPriority(int p) { layoutPriority_ = p; setDirty(); }

private:
    // The group this element sits in lays out again.
    void setDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
