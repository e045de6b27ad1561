/*
 * Loads a module from the first candidate path that loads. A use count makes only the first Load
 * load it and the matching last Unload free it. Loading creates the module's instance id, which
 * every Id call passes first. The Call wrappers hand std::string arguments over as C strings and
 * out-texts as TOutBuffer buffers. Results are copied back up to the length the module reports or
 * up to the first zero byte.
 */
#include "OmDll.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Takes the text after the last "/"; "/opt/app/Docs.so" gives "Docs.so".
std::string fileNamePart(std::string_view path) { return om::StrAfterLast(path, "/"); }

}  // namespace

std::string ModuleFileName(std::string_view name) { return std::string(name) + ".so"; }

// The folder is concatenated as it is, so it must end in "/". For "/opt/app/" and "Docs" the order
// is "/opt/app/Docs.so", "/opt/app/Dll/Docs.so", "/opt/app/Dll/Docs/Docs.so".
std::vector<std::string> ModuleCandidates(std::string_view programFolder, std::string_view name) {
    std::string program(programFolder);
    std::string file = ModuleFileName(name);
    return {program + file, program + "Dll/" + file, program + "Dll/" + std::string(name) + "/" + file};
}

std::vector<std::string> SystemModuleCandidates(std::string_view corixFolder, std::string_view programFolder,
                                                std::string_view name) {
    std::string corix(corixFolder);
    std::string file = ModuleFileName(name);
    std::string own = std::string(name) + "/" + file;
    // Tried in order: the system folder, its own subfolder for the module, then a Corix folder
    // beside the program folder.
    return {corix + file, corix + own, std::string(programFolder) + "../Corix/" + own};
}

std::string MissingTextOf(std::string_view fileName) {
    return "\rВыполнение невозможно!\rНеобходим модуль \""_cp + std::string(fileName) + "\".\r" +
           "\rОбратитесь к обслуживающему персоналу.\r"_cp;
}

TOutBuffer::TOutBuffer(std::string_view preset, int capacity)
    : capacity_(std::max(capacity, 0)), length_(capacity_) {
    // One extra zero byte sits past the capacity, so a module that fills every byte still leaves a
    // terminator.
    bytes_.assign(static_cast<std::size_t>(capacity_) + 1, '\0');
    // The preset is cut to the capacity: "abcdef" with capacity 4 gives "abcd", then zeros.
    std::copy_n(preset.begin(), std::min<std::size_t>(preset.size(), capacity_), bytes_.begin());
}

std::string TOutBuffer::ByLength() const { return upTo(std::clamp(length_, 0, capacity_)); }

std::string TOutBuffer::ToZero() const { return upTo(capacity_); }

// A text ends at its zero even where a module claims more.
std::string TOutBuffer::upTo(std::int32_t length) const {
    auto end = bytes_.begin() + length;
    return std::string(bytes_.begin(), std::find(bytes_.begin(), end, '\0'));
}

TOmDll::TOmDll()
    : BoxTitle("Внимание!"_cp),
      MissingText("\rВыполнение невозможно!\r\rНеобходим соответствующий Dll-модуль.\r"_cp),
      BoxButton("Отмена"_cp) {}

TOmDll::~TOmDll() {
    // Clamping to at most 1 makes this last Unload free the library, whatever number of Loads were
    // unmatched. A count of 0 only logs.
    useCount_ = std::clamp(useCount_, 0, 1);
    Unload();
}

bool TOmDll::Load(bool ShowMissing) {
    // Only the Load that brings the count to 1 tries the files. Later ones just count and log the
    // new number.
    ++useCount_;
    if (useCount_ == 1 && !library_.isLoaded()) loadFirstCandidate();
    if (library_.isLoaded()) {
        om::LogWrite(20, "OmDll: " + loadedPath_ + " загружен ("_cp + om::IntToText(useCount_) + ")");
        return true;
    }
    // The count is undone on failure, so the next Load tries the candidates again.
    --useCount_;
    if (ShowMissing) MissingShow();
    om::LogWrite(20, "OmDll: " + firstFileName() + " НЕ загружен"_cp);
    return false;
}

void TOmDll::loadFirstCandidate() {
    for (const std::string& candidate : Candidates) {
        om::LogWrite(20, "OmDll: " + candidate);
        if (!library_.load(candidate)) {
            // A file of the module's name that is no loadable module (damaged,
            // of another kind) is passed over as if it were missing.
            if (os::fileExists(candidate))
                om::LogWrite(0, "OmDll: "_cp + om::StrQuoted(candidate) + " не загружается, пропущен"_cp);
            continue;
        }
        // The first candidate that loads wins. Its path and file name are kept, and CloneCreate
        // fills id_ before any Id call.
        loadedPath_ = candidate;
        loadedFileName_ = fileNamePart(candidate);
        CloneCreate();
        return;
    }
}

void TOmDll::Unload() {
    // The count before the decrement decides things. Only a count of 1 frees the library, and a
    // count of 0 stays at 0.
    int count = useCount_;
    if (count != 0) --useCount_;
    // The log names the loaded path while something was loaded, otherwise the first candidate's
    // file name.
    std::string name = count > 0 ? loadedPath_ : firstFileName();
    if (count == 1 && library_.isLoaded()) {
        // The file goes away even when the module's CloneFree raises.
        struct Release {
            TOmDll& dll;
            ~Release() {
                dll.library_.unload();
                dll.loadedPath_.clear();
                dll.loadedFileName_.clear();
            }
        } release{*this};
        // CloneFree runs while the library is still loaded. Release's destructor unloads
        // afterwards and clears both names.
        CloneFree();
    }
    om::LogWrite(20, "OmDll: " + name + " выгружен ("_cp + om::IntToText(count) + ")");
}

// Gives "?" when no candidates were set.
std::string TOmDll::firstFileName() const { return Candidates.empty() ? "?" : fileNamePart(Candidates.front()); }

void TOmDll::MissingShow() const { om::MessageCancel(BoxTitle, MissingText, BoxButton); }

bool TOmDll::ProcExists(const char* Name) const { return library_.symbol(Name) != nullptr; }

void TOmDll::CallProc(const Export<exports::Proc>& e) const { Call(e); }

void TOmDll::CallProcId(const Export<exports::ProcId>& e) const { Call(e, id_); }

void TOmDll::CallProcStr(const Export<exports::ProcStr>& e, const std::string& text) const { Call(e, text.c_str()); }

void TOmDll::CallProcIdStr(const Export<exports::ProcIdStr>& e, const std::string& text) const {
    Call(e, id_, text.c_str());
}

void TOmDll::CallProcIdStr3(const Export<exports::ProcIdStr3>& e, const std::string& text1,
                            const std::string& text2, const std::string& text3) const {
    Call(e, id_, text1.c_str(), text2.c_str(), text3.c_str());
}

void TOmDll::CallProcIdInt(const Export<exports::ProcIdInt>& e, int n) const { Call(e, id_, n); }

void TOmDll::CallProcInt(const Export<exports::ProcInt>& e, int n) const { Call(e, n); }

void TOmDll::CallProcPtr(const Export<exports::ProcPtr>& e, std::int32_t* pointer) const { Call(e, pointer); }

void TOmDll::CallProcBuf(const Export<exports::ProcBuf>& e, OutText out) const {
    auto* fn = Proc(e);
    // Without the export, out keeps its text.
    if (!fn) return;
    TOutBuffer buffer(out.Text, out.Capacity);
    fn(buffer.Data());
    // This export gets no length, so the result is read up to the first zero within the capacity.
    out.Text = buffer.ToZero();
}

void TOmDll::CallProcIdBuf(const Export<exports::ProcIdBuf>& e, OutText out) const {
    auto* fn = Proc(e);
    if (!fn) return;
    TOutBuffer buffer(out.Text, out.Capacity);
    // This export also gets the buffer's length, and the result is read by the length it leaves.
    fn(id_, buffer.Data(), buffer.Length());
    out.Text = buffer.ByLength();
}

int TOmDll::CallFuncId(const Export<exports::FuncId>& e) const { return Call(e, id_); }

int TOmDll::CallFuncIdStr(const Export<exports::FuncIdStr>& e, const std::string& text) const {
    return Call(e, id_, text.c_str());
}

int TOmDll::CallFuncIdStr3(const Export<exports::FuncIdStr3>& e, const std::string& text1,
                           const std::string& text2, const std::string& text3) const {
    return Call(e, id_, text1.c_str(), text2.c_str(), text3.c_str());
}

int TOmDll::CallFuncIdStr2Int(const Export<exports::FuncIdStr2Int>& e, const std::string& text1,
                              const std::string& text2, int n) const {
    return Call(e, id_, text1.c_str(), text2.c_str(), n);
}

int TOmDll::CallFuncIdStrInt(const Export<exports::FuncIdStrInt>& e, const std::string& text, int n) const {
    return Call(e, id_, text.c_str(), n);
}

int TOmDll::CallFuncIdPtr(const Export<exports::FuncIdPtr>& e, std::int32_t* pointer) const {
    return Call(e, id_, pointer);
}

int TOmDll::CallFuncStr(const Export<exports::FuncStr>& e, const std::string& text) const {
    return Call(e, text.c_str());
}

int TOmDll::CallFuncStr2(const Export<exports::FuncStr2>& e, const std::string& text1,
                         const std::string& text2) const {
    return Call(e, text1.c_str(), text2.c_str());
}

bool TOmDll::CallBoolIdPtr(const Export<exports::BoolIdPtr>& e, std::int32_t* pointer) const {
    return Call(e, id_, pointer);
}

// The export called with the id, the texts and then one (buffer, length)
// pair per out-text; the out-texts take the buffers only on true.
template <typename Fn, std::size_t N, typename... Texts>
bool TOmDll::callOut(const Export<Fn>& e, std::array<OutText, N> outs, const Texts&... texts) const {
    auto* fn = Proc(e);
    if (!fn) return false;
    std::vector<TOutBuffer> buffers;
    buffers.reserve(N);
    for (const OutText& out : outs) buffers.emplace_back(out.Text, out.Capacity);
    // Builds the tuple (data0, length0, data1, length1, ...) in the order of outs.
    auto pairs = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::tuple_cat(std::make_tuple(buffers[I].Data(), buffers[I].Length())...);
    }(std::make_index_sequence<N>());
    // CallBoolIdStrBuf2(e, "x", a, b) becomes fn(id, "x", dataA, lengthA, dataB, lengthB). A false
    // result leaves every out-text as it was.
    if (!std::apply(fn, std::tuple_cat(std::make_tuple(id_, texts.c_str()...), pairs))) return false;
    for (std::size_t i = 0; i < N; ++i) outs[i].Text = buffers[i].ByLength();
    return true;
}

bool TOmDll::CallBoolIdBuf(const Export<exports::BoolIdBuf>& e, OutText out) const {
    return callOut(e, std::array{out});
}

bool TOmDll::CallBoolIdStrBuf(const Export<exports::BoolIdStrBuf>& e, const std::string& text, OutText out) const {
    return callOut(e, std::array{out}, text);
}

bool TOmDll::CallBoolIdStr2Buf(const Export<exports::BoolIdStr2Buf>& e, const std::string& text1,
                               const std::string& text2, OutText out) const {
    return callOut(e, std::array{out}, text1, text2);
}

bool TOmDll::CallBoolIdStr3Buf(const Export<exports::BoolIdStr3Buf>& e, const std::string& text1,
                               const std::string& text2, const std::string& text3, OutText out) const {
    return callOut(e, std::array{out}, text1, text2, text3);
}

bool TOmDll::CallBoolIdStr4Buf(const Export<exports::BoolIdStr4Buf>& e, const std::string& text1,
                               const std::string& text2, const std::string& text3, const std::string& text4,
                               OutText out) const {
    return callOut(e, std::array{out}, text1, text2, text3, text4);
}

bool TOmDll::CallBoolIdStrBuf2(const Export<exports::BoolIdStrBuf2>& e, const std::string& text, OutText out1,
                               OutText out2) const {
    return callOut(e, std::array{out1, out2}, text);
}

bool TOmDll::CallBoolIdStrBuf4(const Export<exports::BoolIdStrBuf4>& e, const std::string& text, OutText out1,
                               OutText out2, OutText out3, OutText out4) const {
    return callOut(e, std::array{out1, out2, out3, out4}, text);
}

bool TOmDll::CallBoolIdStrBuf5(const Export<exports::BoolIdStrBuf5>& e, const std::string& text, OutText out1,
                               OutText out2, OutText out3, OutText out4, OutText out5) const {
    return callOut(e, std::array{out1, out2, out3, out4, out5}, text);
}

bool TOmDll::CallBoolStrBuf(const Export<exports::BoolStrBuf>& e, const std::string& text, OutText out) const {
    auto* fn = Proc(e);
    if (!fn) return false;
    TOutBuffer buffer(out.Text, out.Capacity);
    // These exports take no id and no length. A true result is read up to the first zero.
    if (!fn(text.c_str(), buffer.Data())) return false;
    out.Text = buffer.ToZero();
    return true;
}

bool TOmDll::CallBoolStr2Buf(const Export<exports::BoolStr2Buf>& e, const std::string& text1,
                             const std::string& text2, OutText out) const {
    auto* fn = Proc(e);
    if (!fn) return false;
    TOutBuffer buffer(out.Text, out.Capacity);
    if (!fn(text1.c_str(), text2.c_str(), buffer.Data())) return false;
    out.Text = buffer.ToZero();
    return true;
}

// The module writes its instance id into id_ through the pointer.
void TOmDll::CloneCreate() { CallProcPtr(exports::CloneCreate, &id_); }

void TOmDll::CloneFree() const { CallProcInt(exports::CloneFree, id_); }

// Capacity 8 fits one YYYYMMDD date.
void TOmDll::VersionRead(std::string& text) const { CallProcBuf(exports::VersionYYYYMMDD, {text, 8}); }

void TOmDll::VersionGet(std::string& text) const {
    // The text is cleared first, so a module without the export yields an empty version, which
    // DocVersionCheck refuses.
    text.clear();
    VersionRead(text);
}

void TOmDll::LogPathSet(const std::string& path) const {
    // Uses the LogPathSet export when the module has it, otherwise the PathLogSet export.
    if (ProcExists(exports::LogPathSet.Name))
        CallProcStr(exports::LogPathSet, path);
    else
        CallProcStr(exports::PathLogSet, path);
}

void TOmDll::LogLevelSet(int level) const { CallProcInt(exports::LogLevelSet, level); }

void TOmDll::LogDefine() const { CallProc(exports::LogDefine); }

void TOmDll::LogEnable() const { CallProc(exports::LogEnable); }

void TOmDll::LogDisable() const { CallProc(exports::LogDisable); }

void TOmDll::ParamSetId(const std::string& text) const { CallProcIdStr(exports::ParamSetId, text); }

void TOmDll::ParamGetId(std::string& text, int capacity) const {
    CallProcIdBuf(exports::ParamGetId, {text, capacity});
}

bool TOmDll::Alarm() const { return Call(exports::Alarm, id_); }

bool TOmDll::Retreat() const { return Call(exports::Retreat, id_); }

void TOmDll::ParamSet(const std::string& text) const { CallProcStr(exports::ParamSet, text); }

void TOmDll::ParamGet(std::string& text, int capacity) const { CallProcBuf(exports::ParamGet, {text, capacity}); }

void BindingRelease(TOmDll& dll) {
    // Logging is turned off before Unload, which may call CloneFree and free the library.
    dll.LogDisable();
    dll.Unload();
}

}  // namespace fw
