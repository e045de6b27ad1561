#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>  // after <cstdio>, which it needs

namespace tamo {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the decoder, which gives up.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void noMessage(j_common_ptr) {}

// Everything that changes after setjmp lives outside this function (the
// caller's objects, libjpeg's own memory), so the jump leaves nothing
// indeterminate behind.
bool decode(std::string_view bytes, std::vector<ui::Color>& pixels, int& width, int& height) {
    jpeg_decompress_struct info{};
    ErrorJump errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = errorExit;
    errors.manager.output_message = noMessage;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    pixels.reserve(static_cast<std::size_t>(width) * height);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 3, 1);
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, row, 1);
        for (int x = 0; x < width; ++x) pixels.push_back(ui::rgb(row[0][x * 3], row[0][x * 3 + 1], row[0][x * 3 + 2]));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

ui::Bitmap JpegDecode(std::string_view bytes) {
    std::vector<ui::Color> pixels;
    int width = 0, height = 0;
    if (!decode(bytes, pixels, width, height)) return {};
    return ui::Bitmap::fromPixels(width, height, pixels);
}

}  // namespace tamo
