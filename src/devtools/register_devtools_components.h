#pragma once

namespace rb {

void RegisterDevtoolsComponents();

}  // namespace rb
