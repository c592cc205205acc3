#pragma once

namespace rb {

void RegisterTuningComponents();

}  // namespace rb
