// The binding of the dBase code-book module for the older card-index
// builds: the identity-document and country books (Document.cod and
// Country.cod in the system folder). The module keeps no instances: every
// call names the book by its full file name.
#pragma once

#include <string>

#include "host/OmDllFrm.h"

namespace fw {

class TDllFero08a : public TOmDllFrm {
public:
    // Pickers: Code is preselected and, on true, the code chosen.
    [[nodiscard]] bool DocumentCODCard(const std::string& Book, std::string& Code) const;
    [[nodiscard]] bool CountryCODCard(const std::string& Book, std::string& Code) const;

    // The name of a code, or the code of a name; Default when the book does
    // not hold it or the module cannot tell.
    std::string DocumentCODFindName(const std::string& Book, const std::string& Code,
                                    const std::string& Default) const;
    std::string DocumentCODFindCodeOfName(const std::string& Book, const std::string& Name,
                                          const std::string& Default) const;
    std::string CountryCODFindName(const std::string& Book, const std::string& Code, const std::string& Default) const;
    std::string CountryCODFindCodeOfName(const std::string& Book, const std::string& Name,
                                         const std::string& Default) const;

private:
    std::string found(const Export<exports::BoolStr2Buf>& e, const std::string& Book, const std::string& Key,
                      const std::string& Default) const;
};

}  // namespace fw
