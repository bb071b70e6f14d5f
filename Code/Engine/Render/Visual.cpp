/*
 * Fills a Sort's order from the settings of its template.
 */
#include "Engine/Render/Visual.h"

#include "Engine/Scene/Settings.h"

namespace Engine {

void Sort::Load(Settings& settings) { settings.Read("order", order); }

}  // namespace Engine
