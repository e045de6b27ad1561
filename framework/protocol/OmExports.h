// The C signature of every export of the plug-in protocol, in one place for
// both sides. A host looks an export up through its descriptor here and can
// call it only with these types; a module checks each of its definitions
// against the same descriptor, so the two sides cannot disagree.
//
// Integers are 32-bit signed; a text is zero-terminated Windows-1251 owned
// by the caller; a Boolean result is bool. An out-text is a buffer of
// capacity + 1 bytes, either with the capacity passed by reference (the
// module sets it to the length it wrote) or, for a fixed buffer, without it.
// The instance id comes first wherever an export takes one.
#pragma once

#include <cstdint>

// Marks a module's definition of an export: C name, visible from the file.
#define OM_EXPORT_API extern "C" __attribute__((visibility("default")))

namespace fw {

// The host's application icon as it crosses the boundary: the bytes of an
// image file. The module copies them during the call and keeps no pointer.
struct OmIcon {
    const std::uint8_t* Data;
    std::int32_t Size;
};

// An export: its name, with its C type in the descriptor's type.
template <typename Fn>
struct Export {
    const char* Name;
};

// Compiles only when Function has the type its descriptor declares:
//   static_assert(fw::declaredAs(fw::exports::Alarm, &Alarm));
template <typename Fn>
constexpr bool declaredAs(const Export<Fn>&, Fn*) {
    return true;
}

namespace exports {

using Id = std::int32_t;
using Int = std::int32_t;
using Text = const char*;
using Buf = char*;
using Len = std::int32_t*;

// The types of the call shapes of a binding (TOmDll).
using Proc = void();
using ProcId = void(Id);
using ProcStr = void(Text);
using ProcIdStr = void(Id, Text);
using ProcIdStr3 = void(Id, Text, Text, Text);
using ProcIdInt = void(Id, Int);
using ProcInt = void(Int);
using ProcPtr = void(Int*);
using ProcBuf = void(Buf);
using ProcIdBuf = void(Id, Buf, Len);
using ProcIcon = void(const OmIcon*);
using FuncId = Int(Id);
using FuncIdInt = Int(Id, Int);
using FuncIdStr = Int(Id, Text);
using FuncIdStr3 = Int(Id, Text, Text, Text);
using FuncIdStr2Int = Int(Id, Text, Text, Int);
using FuncIdStrInt = Int(Id, Text, Int);
using FuncIdPtr = Int(Id, Int*);
using FuncStr = Int(Text);
using FuncStr2 = Int(Text, Text);
using BoolId = bool(Id);
using BoolIdStr = bool(Id, Text);
using BoolIdStr2 = bool(Id, Text, Text);
using BoolIdStr2Int = bool(Id, Text, Text, Int);
using BoolIdPtr = bool(Id, Int*);
using BoolIdBuf = bool(Id, Buf, Len);
using BoolIdStrBuf = bool(Id, Text, Buf, Len);
using BoolIdStr2Buf = bool(Id, Text, Text, Buf, Len);
using BoolIdStr3Buf = bool(Id, Text, Text, Text, Buf, Len);
using BoolIdStr4Buf = bool(Id, Text, Text, Text, Text, Buf, Len);
using BoolIdStr5Buf = bool(Id, Text, Text, Text, Text, Text, Buf, Len);
using BoolIdStrBuf2 = bool(Id, Text, Buf, Len, Buf, Len);
using BoolIdStrBuf4 = bool(Id, Text, Buf, Len, Buf, Len, Buf, Len, Buf, Len);
using BoolIdStrBuf5 = bool(Id, Text, Buf, Len, Buf, Len, Buf, Len, Buf, Len, Buf, Len);
using BoolStrBuf = bool(Text, Buf);
using BoolStr2Buf = bool(Text, Text, Buf);
using BoolStr3Buf = bool(Text, Text, Text, Buf);
using BoolStrBufLen = bool(Text, Buf, Len);
using BoolStr2BufLen = bool(Text, Text, Buf, Len);

// Generic exports, every generation. An earlier generation's module that
// takes no id in Alarm or Retreat still defines them with the id (unused).
inline constexpr Export<ProcPtr> CloneCreate{"CloneCreate"};
inline constexpr Export<ProcInt> CloneFree{"CloneFree"};
inline constexpr Export<ProcBuf> VersionYYYYMMDD{"VersionYYYYMMDD"};  // fixed buffer of 8
inline constexpr Export<ProcStr> LogPathSet{"LogPathSet"};
inline constexpr Export<ProcStr> PathLogSet{"PathLogSet"};  // first generation
inline constexpr Export<ProcInt> LogLevelSet{"LogLevelSet"};
inline constexpr Export<Proc> LogDefine{"LogDefine"};
inline constexpr Export<Proc> LogEnable{"LogEnable"};
inline constexpr Export<Proc> LogDisable{"LogDisable"};
inline constexpr Export<ProcIcon> AppIconDefine{"AppIconDefine"};
inline constexpr Export<ProcIcon> ApplicationDefineIcon{"ApplicationDefineIcon"};  // first generation
inline constexpr Export<BoolId> Alarm{"Alarm"};
inline constexpr Export<BoolId> Retreat{"Retreat"};
inline constexpr Export<ProcStr> ParamSet{"ParamSet"};       // first generation
inline constexpr Export<ProcBuf> ParamGet{"ParamGet"};       // first generation, fixed buffer of 1023
inline constexpr Export<ProcIdStr> ParamSetId{"ParamSet"};   // with the instance id
inline constexpr Export<ProcIdBuf> ParamGetId{"ParamGet"};   // with the instance id

// Third generation.
inline constexpr Export<ProcIdStr> PathOmBaseSet{"PathOmBaseSet"};
inline constexpr Export<ProcIdStr> PathBDSet{"PathBDSet"};
inline constexpr Export<ProcIdStr> PathSysSet{"PathSysSet"};
inline constexpr Export<ProcIdStr> PathExpSet{"PathExpSet"};
inline constexpr Export<ProcIdStr> PrnAppSet{"PrnAppSet"};
inline constexpr Export<ProcIdStr> FileNameSet{"FileNameSet"};
inline constexpr Export<ProcIdStr> FileExtSet{"FileExtSet"};
inline constexpr Export<ProcIdBuf> FileNameGet{"FileNameGet"};
inline constexpr Export<ProcIdInt> YearSet{"YearSet"};

// The card-index window of every card-index build: Caption (empty: the
// window makes its own); shown modally.
namespace cardindex {
inline constexpr Export<BoolIdStr> Execute{"Execute"};
}  // namespace cardindex

// The folder, print-folder and year setters of the second-generation
// card-index builds (Rost07a, Rost08a); their print program is set as in the
// third generation, their system, address and system-module folders through
// the setters of corix below. YearSet answers an integer nobody reads.
namespace rost08a {
inline constexpr Export<ProcIdStr> PathAppSet{"PathAppSet"};
inline constexpr Export<ProcIdStr> PathDataSet{"PathDataSet"};
inline constexpr Export<ProcIdStr> PrnPathSet{"PrnPathSet"};
inline constexpr Export<FuncIdInt> YearSet{"YearSet"};
}  // namespace rost08a

// A document module's journal window: Caption, the card reference G of an
// employee (or empty) and the Year (0: all years); shown modally.
namespace document {
inline constexpr Export<BoolIdStr2Int> Execute{"Execute"};
// The card reference of a deleted card; the integer is not used. 0 done,
// -1 a record not rewritten, else the journal file's error flags.
inline constexpr Export<FuncIdStrInt> PerformDelete{"PerformDelete"};
inline constexpr Export<BoolIdPtr> FindNumMax{"FindNumMax"};  // raises the number, never lowers it
}  // namespace document

// The card index, for the document modules.
namespace rost16a {
inline constexpr Export<BoolIdStrBuf> ExecuteCard{"ExecuteCard"};  // Caption; card reference in and out
inline constexpr Export<BoolIdStrBuf> FindTNOfK{"FindTNOfK"};
inline constexpr Export<BoolIdStrBuf> FindNameOfK{"FindNameOfK"};
inline constexpr Export<BoolIdStrBuf> FindName1OfK{"FindName1OfK"};
inline constexpr Export<BoolIdStrBuf> FindName2OfK{"FindName2OfK"};
inline constexpr Export<BoolIdStrBuf> FindJobOfK{"FindJobOfK"};
inline constexpr Export<BoolIdPtr> FindOrderNumMax{"FindOrderNumMax"};
// For outside programs: the card of a personnel number, any field of a card,
// the name variants, and the period queries (From, To as YYYYMMDD or shorter;
// an empty bound is open).
inline constexpr Export<BoolIdStrBuf> FindKOfTN{"FindKOfTN"};
inline constexpr Export<BoolIdStr2Buf> FindValueOfKField{"FindValueOfKField"};  // K, field code
inline constexpr Export<BoolIdStrBuf> FindK_to_NameFNS0{"FindK_to_NameFNS0"};
inline constexpr Export<BoolIdStrBuf> FindK_to_NameFNS1{"FindK_to_NameFNS1"};
inline constexpr Export<BoolIdStrBuf> FindK_to_NameFNS2{"FindK_to_NameFNS2"};
inline constexpr Export<BoolIdStrBuf> FindK_to_NamePFR0{"FindK_to_NamePFR0"};
inline constexpr Export<BoolIdStrBuf> FindK_to_NamePFR1{"FindK_to_NamePFR1"};
inline constexpr Export<BoolIdStrBuf> FindK_to_NamePFR2{"FindK_to_NamePFR2"};
inline constexpr Export<BoolIdStrBuf> FindBornYMDOfK{"FindBornYMDOfK"};
inline constexpr Export<BoolIdStrBuf> FindPFNOfK{"FindPFNOfK"};
inline constexpr Export<BoolIdStr2Buf> FindInvalidDataset1OfKYear{"FindInvalidDataset1OfKYear"};  // K, year
inline constexpr Export<BoolIdStr3Buf> FindQCategoryOfKPeriod{"FindQCategoryOfKPeriod"};  // K, From, To
inline constexpr Export<BoolIdStr3Buf> FindQNBFvOfKPeriod{"FindQNBFvOfKPeriod"};          // K, From, To
inline constexpr Export<BoolIdStr2Buf> FindQKCategoryOfPeriod{"FindQKCategoryOfPeriod"};  // From, To
inline constexpr Export<BoolIdStr2Buf> FindQKNBFvOfPeriod{"FindQKNBFvOfPeriod"};          // From, To
inline constexpr Export<BoolIdStr2Buf> FindQKDataset1NBF16OfPeriod{"FindQKDataset1NBF16OfPeriod"};
// The data set is computed and kept in the instance, then sized and fetched.
inline constexpr Export<BoolIdStr2> QKDataset2NBF16Calculate{"QKDataset2NBF16Calculate"};  // From, To
inline constexpr Export<FuncId> QKDataset2NBF16MemorySizeGet{"QKDataset2NBF16MemorySizeGet"};
inline constexpr Export<BoolIdBuf> QKDataset2NBF16Get{"QKDataset2NBF16Get"};
}  // namespace rost16a

// Folder setters of the second-generation system modules.
namespace corix {
inline constexpr Export<ProcIdStr> PathSystemSet{"PathSystemSet"};
inline constexpr Export<ProcIdStr> PathARusSet{"PathARusSet"};
inline constexpr Export<ProcIdStr> PathCorixSet{"PathCorixSet"};
}  // namespace corix

// The address module. Execute's 21 address fields are fixed buffers of
// 1023 characters, read on entry and written only on success; Verify reads
// the same fields as texts.
namespace yepo08a {
using ExecuteFn = bool(Id, Text, Text, Text,                                // Caption, RecordKey, SettingsFile
                       Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf,  // country code ... city code
                       Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf);      // city ... flat
using VerifyFn = bool(Id, Buf, Len, Text,                                     // Out, OutLen, Separator
                      Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text,
                      Text, Text, Text, Text, Text, Text, Text, Text, Text, Text);
inline constexpr Export<ExecuteFn> Execute{"Execute"};
inline constexpr Export<VerifyFn> Verify{"Verify"};
inline constexpr Export<BoolIdStrBuf2> CountryExecuteKod{"CountryExecuteKod"};  // Caption; code; name
inline constexpr Export<BoolIdStrBuf> CountryNameOfKod{"CountryNameOfKod"};     // Code; name
}  // namespace yepo08a

// The reference-book module. K is a card's item code; a book is a file name.
namespace xano10a {
// Book files in the system folder.
inline constexpr Export<BoolIdBuf> FileOKFSGet{"FileOKFSGet"};
inline constexpr Export<BoolIdBuf> FileOKOPFGet{"FileOKOPFGet"};
inline constexpr Export<BoolIdBuf> FileSPPRGet{"FileSPPRGet"};
inline constexpr Export<BoolIdBuf> FileNDFLTaxGet{"FileNDFLTaxGet"};
inline constexpr Export<BoolIdBuf> FileNDFLProGet{"FileNDFLProGet"};
inline constexpr Export<BoolIdBuf> FileNDFLDedGet{"FileNDFLDedGet"};
inline constexpr Export<BoolIdBuf> FileNBFvGet{"FileNBFvGet"};
// Pickers: the current K in, the chosen K out.
inline constexpr Export<BoolIdStr2Buf> ExecuteK{"ExecuteK"};                      // Caption, book
inline constexpr Export<BoolIdStr3Buf> ExecutePeriodK{"ExecutePeriodK"};          // Caption, book, date
inline constexpr Export<BoolIdStr3Buf> PFRExecutePeriodK{"PFRExecutePeriodK"};    // Caption, book, date
inline constexpr Export<BoolIdStr2Buf> NDFLProExecuteK{"NDFLProExecuteK"};        // Caption, book
inline constexpr Export<BoolIdStr2Buf> NDFLDedExecuteK{"NDFLDedExecuteK"};        // Caption, book
inline constexpr Export<BoolIdStr4Buf> NDFLProExecutePeriodTaxK{"NDFLProExecutePeriodTaxK"};  // + date, rates
inline constexpr Export<BoolIdStr5Buf> NDFLDedExecutePeriodTaxRedK{
    "NDFLDedExecutePeriodTaxRedK"};  // Caption, book, date, rates, deductions
inline constexpr Export<BoolIdStr2Buf> CategoryCard{"CategoryCard"};              // Caption, book
inline constexpr Export<BoolIdStr2Buf> NBFvExecuteK{"NBFvExecuteK"};              // Caption, book
inline constexpr Export<BoolIdStr3Buf> NBFvExecutePeriodK{"NBFvExecutePeriodK"};  // Caption, book, date
// A field of card K: book, K.
inline constexpr Export<BoolIdStr2Buf> FindNameOf{"FindNameOf"};
inline constexpr Export<BoolIdStr2Buf> FindKodOf{"FindKodOf"};
inline constexpr Export<BoolIdStr2Buf> FindRemOf{"FindRemOf"};
inline constexpr Export<BoolIdStr2Buf> FindTaxOf{"FindTaxOf"};
inline constexpr Export<BoolIdStr2Buf> FindRedOf{"FindRedOf"};
inline constexpr Export<BoolIdStr2Buf> FindNBFvKod{"FindNBFvKod"};
inline constexpr Export<BoolIdStr2Buf> FindNBFvName{"FindNBFvName"};
inline constexpr Export<BoolIdStr2Buf> FindNBFvRem{"FindNBFvRem"};
// K of the card valid on a date: book, date, name or code.
inline constexpr Export<BoolIdStr3Buf> FindKOfPeriodName{"FindKOfPeriodName"};
inline constexpr Export<BoolIdStr3Buf> FindKOfPeriodKod{"FindKOfPeriodKod"};
inline constexpr Export<BoolIdStr3Buf> FindKOfNBFvPeriodKod{"FindKOfNBFvPeriodKod"};
// The validity periods of a code: book, code.
inline constexpr Export<BoolIdStr2Buf> QPeriodKod{"QPeriod_Kod"};          // lines joined by "\r"
inline constexpr Export<BoolIdStr2Buf> NBFvQPeriodKod{"NBFvQPeriod_Kod"};  // every line led by "\r"
}  // namespace xano10a

// The dBase code-book module: no instance id; the first argument is the
// book's full file name. Code and name buffers are fixed buffers of 1023
// characters; the field and tax texts take a length (characters, without
// the zero) by reference and are cut to it.
namespace fero08a {
using FindCardFieldFn = bool(Text, Text, Text, Text, Buf, Len);  // book, date, code, field; value
using TaxCalcFn = bool(Text, Text, Text, Text, Buf, Len, Buf, Len);  // scale, date, amount, scale code; rate; tax
inline constexpr Export<ProcStr> DocumentCODView{"DocumentCODView"};
inline constexpr Export<ProcStr> CountryCODView{"CountryCODView"};
inline constexpr Export<ProcStr> StatusCODView{"StatusCODView"};
inline constexpr Export<BoolStrBuf> DocumentCODCard{"DocumentCODCard"};  // book; code in and out
inline constexpr Export<BoolStrBuf> CountryCODCard{"CountryCODCard"};
inline constexpr Export<BoolStrBuf> StatusCODCard{"StatusCODCard"};
inline constexpr Export<BoolStr2Buf> DocumentCODFindName{"DocumentCODFindName"};  // book, code; name
inline constexpr Export<BoolStr2Buf> CountryCODFindName{"CountryCODFindName"};
inline constexpr Export<BoolStr2Buf> StatusCODFindName{"StatusCODFindName"};
inline constexpr Export<BoolStr2Buf> DocumentCODFindCodeOfName{"DocumentCODFindCodeOfName"};  // book, name; code
inline constexpr Export<BoolStr2Buf> CountryCODFindCodeOfName{"CountryCODFindCodeOfName"};
inline constexpr Export<BoolStr2Buf> StatusCODFindCodeOfName{"StatusCODFindCodeOfName"};
inline constexpr Export<BoolStr2Buf> DayFreeMODCard{"DayFreeMODCard"};  // book, date; code in and out
inline constexpr Export<BoolStr2Buf> TerritorMODCard{"TerritorMODCard"};
inline constexpr Export<BoolStr2Buf> LenBaseMODCard{"LenBaseMODCard"};
inline constexpr Export<BoolStr2Buf> WorkCondMODCard{"WorkCondMODCard"};
inline constexpr Export<BoolStr2Buf> LongBaseMODCard{"LongBaseMODCard"};
inline constexpr Export<BoolStr2Buf> ProfitMODCard{"ProfitMODCard"};
inline constexpr Export<BoolStr2Buf> DeductMODCard{"DeductMODCard"};
inline constexpr Export<BoolStr3Buf> DayFreeMODFindName{"DayFreeMODFindName"};  // book, date, code; name
inline constexpr Export<BoolStr3Buf> TerritorMODFindName{"TerritorMODFindName"};
inline constexpr Export<BoolStr3Buf> LenBaseMODFindName{"LenBaseMODFindName"};
inline constexpr Export<BoolStr3Buf> WorkCondMODFindName{"WorkCondMODFindName"};
inline constexpr Export<BoolStr3Buf> LongBaseMODFindName{"LongBaseMODFindName"};
inline constexpr Export<FindCardFieldFn> ProfitMODFindCardField{"ProfitMODFindCardField"};
inline constexpr Export<TaxCalcFn> IncomTaxMODCalc{"IncomTaxMODCalc"};
}  // namespace fero08a

// The service-period module: the thirteen values of a period in buffers of
// 1024 bytes, read on entry and written only on true.
namespace gumo08a {
using ExecuteFn = bool(Id, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf);
inline constexpr Export<ProcIdStr> PathAppSet{"PathAppSet"};
inline constexpr Export<ProcIdStr> PeriodSet{"PeriodSet"};  // the working year's first day, "YYYYMMDD"
inline constexpr Export<ExecuteFn> Execute{"Execute"};
inline constexpr Export<ExecuteFn> ExecuteSimple{"ExecuteSimple"};  // only the two dates are written
}  // namespace gumo08a

// The category module: the current category's К in and the chosen or
// found К or name out, by capacity.
namespace zami08a {
inline constexpr Export<BoolIdStrBuf> ExecuteCard{"ExecuteCard"};               // Caption
inline constexpr Export<BoolIdStr2Buf> ExecutePeriodCard{"ExecutePeriodCard"};  // Caption, date
inline constexpr Export<BoolIdStrBuf> FindNameOf{"FindNameOf"};                 // К; name
inline constexpr Export<BoolIdStrBuf> FindKOfName{"FindKOfName"};               // name; К
inline constexpr Export<BoolIdStr2Buf> FindKOfNamePeriod{"FindKOfNamePeriod"};  // name, date; К
}  // namespace zami08a

// The older category module: the same without the instance id; its book is
// made and freed by the host's MainOmBCreate and MainOmBFree.
namespace zami07a {
inline constexpr Export<ProcStr> PathSystemSet{"PathSystemSet"};
inline constexpr Export<Proc> MainOmBCreate{"MainOmBCreate"};
inline constexpr Export<Proc> MainOmBFree{"MainOmBFree"};
inline constexpr Export<BoolStrBufLen> ExecuteCard{"ExecuteCard"};
inline constexpr Export<BoolStr2BufLen> ExecutePeriodCard{"ExecutePeriodCard"};
inline constexpr Export<BoolStrBufLen> FindNameOf{"FindNameOf"};
inline constexpr Export<BoolStrBufLen> FindKOfName{"FindKOfName"};
inline constexpr Export<BoolStr2BufLen> FindKOfNamePeriod{"FindKOfNamePeriod"};
}  // namespace zami07a

// The older service-period module: module-wide settings, no instance id.
namespace gumo07a {
using ExecuteFn = bool(Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf, Buf);
inline constexpr Export<ProcStr> PathApplicationSet{"PathApplicationSet"};
inline constexpr Export<ProcStr> PathSystemSet{"PathSystemSet"};
inline constexpr Export<ProcStr> PathCorixSet{"PathCorixSet"};
inline constexpr Export<ProcStr> PeriodSet{"PeriodSet"};
inline constexpr Export<ExecuteFn> Execute{"Execute"};
inline constexpr Export<ExecuteFn> ExecuteSimple{"ExecuteSimple"};
}  // namespace gumo07a

// The card add of an outside program into the older card-index builds: tab
// number, surname, first name, patronymic, birth date, the invalidity
// document's number, date, group, start and end; the key buffer (1024 bytes,
// no capacity) receives the new card's code. The build for 2007 takes the
// instance id first, the first-generation build none.
namespace tirvel {
using AddFn = bool(Id, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Buf);
using AddGen1Fn = bool(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Buf);
inline constexpr Export<AddFn> AddFromTirvel{"AddFromTirvel"};
inline constexpr Export<AddGen1Fn> AddFromTirvelGen1{"AddFromTirvel"};
}  // namespace tirvel

// The folder setters of the first-generation card-index build: module-wide,
// the year as text.
namespace rost06a {
inline constexpr Export<ProcStr> PathDataSet{"PathDataSet"};
inline constexpr Export<ProcStr> YearSet{"YearSet"};
}  // namespace rost06a

}  // namespace exports
}  // namespace fw
