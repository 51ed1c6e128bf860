/*
 * Takes a serial number at construction, and is listed in the application's `WorldRenderers` from
 * OnEnable until OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/core/AppLocal.h"
#include "engine/render/WorldRenderers.h"

namespace ragtag {

Renderer::Renderer() : serial(AppLocal<WorldRenderers>().NextSerial()) {}

void Renderer::OnEnable() { AppLocal<WorldRenderers>().Add(*this); }
void Renderer::OnDisable() { AppLocal<WorldRenderers>().Remove(*this); }

}  // namespace ragtag
