#include "tilemap/editor/DelayCall.hpp"

#include "engine/scene/PerGame.hpp"
#include "engine/scene/Runtime.hpp"

namespace Tessary {

DelayCall& DelayCall::Initialize() {
    return Engine::PerGame<DelayCall>();
}

void DelayCall::AddListener(DelayCallFunction function) {
    if (const auto& redirect = Initialize().overrideAddListener)
        redirect(std::move(function));
    else
        Engine::Runtime::Current().NextFrame(std::move(function));
}

} // namespace Tessary
