// The host side of the plug-in protocol: a binding owns one module file,
// loads the first of its candidate paths that exists, counts its own loads
// and unloads, holds the instance id the module gave it, and calls exports
// by name at the moment of the call. A module that lacks an export is simply
// not asked: functions yield 0, Boolean calls false, and out-texts keep the
// values the caller preset, which is how callers supply defaults.
//
// Out-texts come in two rules. Capacity by reference: the module gets a
// buffer of capacity + 1 bytes holding the preset text and the capacity,
// and sets the capacity to the length it wrote; the host takes that many
// bytes, the length clamped to the buffer and the text ending at a zero.
// Fixed buffer: the same buffer without a length; the host takes the text up
// to its first zero, at most the capacity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/library.h"
#include "protocol/OmExports.h"

namespace fw {

// The file of a module as the system names it: "Rost16a" gives "Rost16a.so".
std::string ModuleFileName(std::string_view name);

// Where a card-index or document module may lie: in the program folder, in
// its Dll folder, in Dll under a folder of the module's own name.
std::vector<std::string> ModuleCandidates(std::string_view programFolder, std::string_view name);

// Where a system module may lie: in the Corix folder, in Corix under a folder
// of its own name, in the Corix folder beside the program folder.
std::vector<std::string> SystemModuleCandidates(std::string_view corixFolder, std::string_view programFolder,
                                                std::string_view name);

// The missing-module text that names the module's file.
std::string MissingTextOf(std::string_view fileName);

// One out-text of a call: the caller's variable and its capacity.
struct OutText {
    std::string& Text;
    int Capacity;
};

// An out-text buffer of capacity + 1 bytes, prefilled with the caller's text
// cut to the capacity; Length() starts at the capacity.
class TOutBuffer {
public:
    TOutBuffer(std::string_view preset, int capacity);

    char* Data() { return bytes_.data(); }
    std::int32_t* Length() { return &length_; }

    // The text the module returned: up to its zero and at most Length()
    // bytes (clamped to 0..capacity), or at most the capacity.
    std::string ByLength() const;
    std::string ToZero() const;

private:
    std::string upTo(std::int32_t length) const;

    std::vector<char> bytes_;
    std::int32_t capacity_;
    std::int32_t length_;
};

class TOmDll {
public:
    TOmDll();
    TOmDll(const TOmDll&) = delete;
    TOmDll& operator=(const TOmDll&) = delete;
    virtual ~TOmDll();  // unloads once more, whatever the count

    std::vector<std::string> Candidates;  // full paths, tried in order
    std::string BoxTitle;                 // of the missing-module box
    std::string MissingText;
    std::string BoxButton;

    // Counted: the first load finds the file and calls CloneCreate; a later
    // one only counts. ShowMissing shows the missing-module box on failure.
    [[nodiscard]] bool Load(bool ShowMissing);
    [[nodiscard]] bool LoadShow() { return Load(true); }
    [[nodiscard]] bool LoadQuiet() { return Load(false); }
    // Counted: the unload that ends the count calls CloneFree and unloads.
    void Unload();
    [[nodiscard]] bool IsLoaded() const { return useCount_ != 0; }
    void MissingShow() const;
    [[nodiscard]] bool ProcExists(const char* Name) const;

    std::int32_t Id() const { return id_; }
    int UseCount() const { return useCount_; }
    const std::string& LoadedPath() const { return loadedPath_; }
    const std::string& LoadedFileName() const { return loadedFileName_; }

    // Call shapes. Each calls the export of the descriptor with this
    // binding's instance id where the shape has "Id".
    void CallProc(const Export<exports::Proc>& e) const;
    void CallProcId(const Export<exports::ProcId>& e) const;
    void CallProcStr(const Export<exports::ProcStr>& e, const std::string& text) const;
    void CallProcIdStr(const Export<exports::ProcIdStr>& e, const std::string& text) const;
    void CallProcIdStr3(const Export<exports::ProcIdStr3>& e, const std::string& text1, const std::string& text2,
                        const std::string& text3) const;
    void CallProcIdInt(const Export<exports::ProcIdInt>& e, int n) const;
    void CallProcInt(const Export<exports::ProcInt>& e, int n) const;
    void CallProcPtr(const Export<exports::ProcPtr>& e, std::int32_t* pointer) const;
    void CallProcBuf(const Export<exports::ProcBuf>& e, OutText out) const;  // fixed, always copied back
    void CallProcIdBuf(const Export<exports::ProcIdBuf>& e, OutText out) const;  // by capacity, always copied back
    int CallFuncId(const Export<exports::FuncId>& e) const;
    int CallFuncIdStr(const Export<exports::FuncIdStr>& e, const std::string& text) const;
    int CallFuncIdStr3(const Export<exports::FuncIdStr3>& e, const std::string& text1, const std::string& text2,
                       const std::string& text3) const;
    int CallFuncIdStr2Int(const Export<exports::FuncIdStr2Int>& e, const std::string& text1,
                          const std::string& text2, int n) const;
    int CallFuncIdStrInt(const Export<exports::FuncIdStrInt>& e, const std::string& text, int n) const;
    int CallFuncIdPtr(const Export<exports::FuncIdPtr>& e, std::int32_t* pointer) const;
    int CallFuncStr(const Export<exports::FuncStr>& e, const std::string& text) const;
    int CallFuncStr2(const Export<exports::FuncStr2>& e, const std::string& text1, const std::string& text2) const;
    bool CallBoolIdPtr(const Export<exports::BoolIdPtr>& e, std::int32_t* pointer) const;
    // Out-texts by capacity, copied back only on true.
    bool CallBoolIdBuf(const Export<exports::BoolIdBuf>& e, OutText out) const;
    bool CallBoolIdStrBuf(const Export<exports::BoolIdStrBuf>& e, const std::string& text, OutText out) const;
    bool CallBoolIdStr2Buf(const Export<exports::BoolIdStr2Buf>& e, const std::string& text1,
                           const std::string& text2, OutText out) const;
    bool CallBoolIdStr3Buf(const Export<exports::BoolIdStr3Buf>& e, const std::string& text1,
                           const std::string& text2, const std::string& text3, OutText out) const;
    bool CallBoolIdStr4Buf(const Export<exports::BoolIdStr4Buf>& e, const std::string& text1,
                           const std::string& text2, const std::string& text3, const std::string& text4,
                           OutText out) const;
    bool CallBoolIdStrBuf2(const Export<exports::BoolIdStrBuf2>& e, const std::string& text, OutText out1,
                           OutText out2) const;
    bool CallBoolIdStrBuf4(const Export<exports::BoolIdStrBuf4>& e, const std::string& text, OutText out1,
                           OutText out2, OutText out3, OutText out4) const;
    bool CallBoolIdStrBuf5(const Export<exports::BoolIdStrBuf5>& e, const std::string& text, OutText out1,
                           OutText out2, OutText out3, OutText out4, OutText out5) const;
    // Fixed out-buffers, copied back only on true.
    bool CallBoolStrBuf(const Export<exports::BoolStrBuf>& e, const std::string& text, OutText out) const;
    bool CallBoolStr2Buf(const Export<exports::BoolStr2Buf>& e, const std::string& text1, const std::string& text2,
                         OutText out) const;

    // The protocol.
    void CloneCreate();
    void CloneFree() const;
    void VersionRead(std::string& text) const;
    void VersionGet(std::string& text) const;  // empty when the module has no version
    void LogPathSet(const std::string& path) const;
    void LogLevelSet(int level) const;
    void LogDefine() const;
    void LogEnable() const;
    void LogDisable() const;
    void ParamSetId(const std::string& text) const;
    void ParamGetId(std::string& text, int capacity) const;
    [[nodiscard]] bool Alarm() const;
    bool Retreat() const;
    void ParamSet(const std::string& text) const;
    void ParamGet(std::string& text, int capacity) const;

protected:
    // The export as it is now, or null when not loaded or not exported.
    template <typename Fn>
    Fn* Proc(const Export<Fn>& e) const {
        return reinterpret_cast<Fn*>(library_.symbol(e.Name));
    }

    // Calls the export when it exists; otherwise R's zero.
    template <typename R, typename... P, typename... A>
    R Call(const Export<R(P...)>& e, A&&... args) const {
        auto* fn = Proc(e);
        if (!fn) return R();
        return fn(std::forward<A>(args)...);
    }

    // Calls the export with the leading arguments and then one fixed buffer
    // of Capacity + 1 bytes per field, prefilled with the field; the fields
    // take the buffers' texts only on true. False without a call when the
    // export is missing.
    template <typename Fn, std::size_t N, typename... Lead>
    bool CallBoolFixedFields(const Export<Fn>& e, std::array<std::string, N>& Fields, int Capacity,
                             Lead... lead) const {
        auto* fn = Proc(e);
        if (!fn) return false;
        std::vector<TOutBuffer> buffers;
        buffers.reserve(N);
        for (const std::string& field : Fields) buffers.emplace_back(field, Capacity);
        bool accepted = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return fn(lead..., buffers[I].Data()...);
        }(std::make_index_sequence<N>());
        if (!accepted) return false;
        for (std::size_t i = 0; i < N; ++i) Fields[i] = buffers[i].ToZero();
        return true;
    }

private:
    os::Library library_;
    int useCount_ = 0;
    std::string loadedPath_;
    std::string loadedFileName_;
    std::int32_t id_ = -1;

    void loadFirstCandidate();
    template <typename Fn, std::size_t N, typename... Texts>
    [[nodiscard]] bool callOut(const Export<Fn>& e, std::array<OutText, N> outs, const Texts&... texts) const;
    std::string firstFileName() const;
};

// Ends a binding's use: LogDisable, then Unload.
void BindingRelease(TOmDll& dll);

}  // namespace fw
