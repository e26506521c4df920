/*
 * Lays a cairo surface over the image's own pixels, without a copy, so the image must outlive the
 * canvas and keep its size meanwhile.
 */
#include "bake/common/Canvas.hpp"

#include <cairo.h>

namespace Bake {

Canvas::Canvas(Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Data()), CAIRO_FORMAT_ARGB32,
                                            image.Width(), image.Height(), image.Width() * int{sizeof(Pixel)});
    mContext = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
}

Canvas::~Canvas() {
    cairo_surface_flush(cairo_get_target(mContext));
    cairo_destroy(mContext);
}

} // namespace Bake
