#pragma once

#include <optional>

#include "play/window_operations.h"

// The window's size and the places of its controls, all the layout needs. Lengths are in twips
// (1440 to the inch), so that the layout reads the same at any screen resolution.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    virtual bool IsMinimized() const = 0;
    // False while a newly shown window waits for the window manager to put its frame around it:
    // until then the outer size reads as the client size. The window lays itself out again once
    // its frame is known.
    virtual bool IsOuterSizeKnown() const = 0;
    // The outer size includes the frame and the title bar; the client size is the inside.
    virtual int OuterWidth() const = 0;
    virtual int OuterHeight() const = 0;
    virtual void SetOuterWidth(int twips) = 0;
    virtual void SetOuterHeight(int twips) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // An omitted width or height stays as it is.
    virtual void Move(Control control, int left, int top, std::optional<int> width = std::nullopt,
                      std::optional<int> height = std::nullopt) = 0;
    virtual int Left(Control control) const = 0;
    virtual int Top(Control control) const = 0;
    virtual int Width(Control control) const = 0;
    virtual int Height(Control control) const = 0;
};
