#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "masterdata/Treasure.hpp"

#include <functional>

namespace Deepcall {

/// A chest. Its picture also decides how good the equipment in it is.
class Treasure : public Component {
public:
    enum class CustomType { None, ChaosGate };
    using ImageType = Master::Treasure::ImageType;
    using OnOpenDelegate = std::function<void(Treasure&)>;

    std::int64_t id = 0;
    Master::Treasure::Type pType{};
    CustomType pCustomType = CustomType::None;
    OnOpenDelegate pOnOpenDelegate;

    static std::string GetCellName(ImageType image_, bool opened_);

    /// Without `fix_image_` it draws its picture by its kind.
    void Init(std::int64_t id_, Master::Treasure::Type type_, bool opened_, bool fix_image_, ImageType image_);
    void InitCustom(std::int64_t id_, ImageType image_, CustomType custom_type_, bool opened_);

    void ToOpen() { show(true); }
    void ToClose() { show(false); }
    bool IsOpen() const { return mOpened; }
    ImageType GetImageType() const { return mImageType; }
    /// Empty once it is open.
    Rect GetHitArea() const;
    /// Has it vanish in a few seconds.
    void SetRemoveAction();

private:
    void show(bool opened_);

    bool mOpened = false;
    ImageType mImageType{};
    Tween mRemoveSeq;
};

} // namespace Deepcall
