/// Turns draw lists into pixels on an SDL window.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Atlas.h"

struct SDL_Window;

namespace ragtag {

class Graphics {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn on with OpenGL, in hardware or software.
    Graphics(SDL_Window& window, bool waitForDisplay);

    void Draw(const DrawList& list);
    void Present();
    /// Draws the list at its own size, whatever the window's, and returns the pixels instead of showing them.
    Image Capture(const DrawList& list);

    /// In pixels, which on a high-density display are more than the window's points.
    Vec2 OutputSize() const;
    /// For when the system has thrown the textures away.
    void ForgetTextures();

private:
    void DrawBatch(const DrawList::Batch& batch, const DrawList::Quad* quads);

    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<Atlas> atlas;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace ragtag
