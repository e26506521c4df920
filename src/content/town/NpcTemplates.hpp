#pragma once

namespace Deepcall {

/// A template for every kind of `Master::Npc::Type`.
void RegisterNpcTemplates();

} // namespace Deepcall
