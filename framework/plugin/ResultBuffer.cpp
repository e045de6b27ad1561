/*
 * Copies texts into callers' buffers in three forms. One checks the capacity and refuses a longer
 * text with a log line and a box. One cuts a longer text silently to the capacity. One fills a
 * fixed-size buffer.
 */
#include "ResultBuffer.h"

#include <algorithm>
#include <limits>

#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

bool ResultBufferCheck(std::int32_t& capacity, std::int32_t length) {
    if (capacity >= length) {
        // For example, capacity 10 and length 4 leave capacity 4. Capacity 3 and length 5 fall
        // through with the numbers "3 < 5", and the capacity stays 3.
        capacity = length;
        return true;
    }
    std::string numbers = om::IntToText(capacity) + " < " + om::IntToText(length);
    om::LogWrite(0, "НЕДОСТАТОЧНО ПАМЯТИ для возврата результата ("_cp + numbers + ")!");
    om::MessageOK("Внимание! ОШИБКА!"_cp,
                  "\rНЕДОСТАТОЧНО ПАМЯТИ!\r("_cp + numbers + ")\r" + "\rСообщение не должно появляться!\r"_cp +
                      "\rОБЯЗАТЕЛЬНО СООБЩИТЕ РАЗРАБОТЧИКУ"_cp + "\rили обслуживающему персоналу!\r"_cp,
                  "Продолжить"_cp);
    return false;
}

bool ResultReturn(char* buffer, std::int32_t* capacity, std::string_view text) {
    if (!buffer || !capacity) return false;
    // The clamp keeps the cast below from wrapping a huge length to a negative one.
    std::size_t size = std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max());
    if (!ResultBufferCheck(*capacity, static_cast<std::int32_t>(size))) return false;
    std::copy_n(text.begin(), size, buffer);
    // The zero lands at buffer[size], one past the last character, which is why the buffer needs
    // capacity + 1 bytes.
    buffer[size] = '\0';
    return true;
}

bool TextCutReturn(char* buffer, std::int32_t* capacity, std::string_view text) {
    // A negative capacity is refused before the size_t cast, which would turn it into a huge
    // bound.
    if (!buffer || !capacity || *capacity < 0) return false;
    // For example, capacity 5 with "abcdefgh" writes 5 characters and leaves 5, while "ab" writes
    // 2 and sets capacity to 2.
    std::size_t size = std::min(text.size(), static_cast<std::size_t>(*capacity));
    FixedReturn(buffer, size, text);
    *capacity = static_cast<std::int32_t>(size);
    return true;
}

void FixedReturn(char* buffer, std::size_t capacity, std::string_view text) {
    if (!buffer) return;
    std::size_t size = std::min(text.size(), capacity);
    std::copy_n(text.begin(), size, buffer);
    buffer[size] = '\0';
}

}  // namespace fw
