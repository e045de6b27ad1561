// A personal card as a clerk fills it, with the longest values its fields
// typically hold: a surname of nineteen letters or a double one, long
// institutions and posts, diploma numbers of twelve digits, document numbers
// such as "1245/ЗП-12", codes of their classifiers' length and amounts up to
// 999 999.99, in every table of the form; as the editor shows them to the
// printed form (dates DD.MM.YYYY). Both card forms read it: the fields one
// form has and the other not are simply not printed by the other.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/PrintForm.h"
#include "text/cp1251.h"

namespace card_test {

using ShownTexts = std::map<std::string, std::string, std::less<>>;

// The editor's values (UTF-8 here) by field, its displays by control, and
// its tables' lines by panel.
struct ShownCardValues : fw::PrintValues {
    ShownTexts Fields;
    ShownTexts Displays;
    std::map<std::string, std::vector<ShownTexts>, std::less<>> Tables;

    std::string Value(std::string_view Field) const override {
        return shown(Fields, om::cp1251ToUtf8(std::string(Field)));
    }
    std::string Display(std::string_view Control) const override { return shown(Displays, Control); }
    int LineCount(std::string_view Table) const override {
        const auto table = Tables.find(Table);
        return table == Tables.end() ? 0 : int(table->second.size());
    }
    std::string LineValue(std::string_view Table, int Line, std::string_view Field) const override {
        return shown(Tables.find(Table)->second.at(std::size_t(Line)), om::cp1251ToUtf8(std::string(Field)));
    }

private:
    static std::string shown(const ShownTexts& texts, std::string_view key) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : om::utf8ToCp1251(found->second);
    }
};

// Surname: "КОНСТАНТИНОПОЛЬСКАЯ", or a double one; the same long values
// everywhere else.
inline ShownCardValues TypicalCard(const std::string& Surname) {
    ShownCardValues card;
    // An order's number in a basis has no hyphen: LibreOffice breaks a line
    // after the hyphen of "1245/ЗП-12" wherever the number does not end the
    // line, which the writer, not the form, has to prevent; the number
    // stands alone in the cells made for it.
    const std::string basis = "Приказ № 1245 от 01.03.2017";
    card.Fields = {
        {"РСО", "02.11.2018"},
        {"ФН", "123456"},
        {"ФИНН", "772401234567"},
        {"ФПФН", "123-456-789 01"},
        {"Абс", "К"},
        {"РХ", "Постоянная"},
        {"РВ", "по совместительству"},
        {"ФП", "Женский"},
        {"ТН", "1245/ЗП-12"},
        {"ТД", "02.11.2018"},
        {"ФФ", Surname},
        {"ФИ", "АЛЕКСАНДРА"},
        {"ФО", "КОНСТАНТИНОВНА"},
        {"ФДр", "25.12.1985"},
        {"ЯН", "Английский"},
        {"ЯЗ", "Читает и переводит со словарем"},
        {"ОГУ", "Высшее профессиональное"},
        {"ОУ", "Московский государственный университет имени М.В. Ломоносова"},
        {"ОД", "Удостоверение"},
        {"ОДс", "ВСГ"},
        {"ОДн", "180000123457"},
        {"ОДС", "ВСГ"},
        {"ОДН", "180000123457"},
        {"ОДд", "30.06.2007"},
        {"ОДк", "Экономист"},
        {"ОДна", "Бухгалтерский учет, анализ и аудит"},
        {"ОК", "080109.65"},
        {"ОП", "Аспирантура"},
        {"ОПК2", "1234"},
        {"ПФО", "Электромонтажник"},
        {"ПФК1", "19861"},
        {"ПФД", "Специалист по кадрам"},
        {"ПФК2", "26541"},
        {"СГ", "01.01.2019"},
        {"СОД", "29"},
        {"СОМ", "11"},
        {"СОГ", "35"},
        {"СНД", "28"},
        {"СНМ", "10"},
        {"СНГ", "12"},
        {"СПД", "27"},
        {"СПМ", "9"},
        {"СПГ", "11"},
        {"НАДД", "26"},
        {"НАДМ", "8"},
        {"НАДГ", "10"},
        {"ДОПД", "25"},
        {"ДОПМ", "7"},
        {"ДОПГ", "9"},
        {"СБ", "Замужем"},
        {"СК3", "1234"},
        {"ФМс", "45 08"},
        {"ФМн", "123456"},
        {"ФМд", "15.01.2006"},
        {"ФМв", "Отделением по району Хамовники ОУФМС России по городу Москве в ЦАО"},
        {"ПТел", "8 (495) 123-45-67"},
        {"УКз", "1"},
        {"УЗ", "Рядовой"},
        {"УП", "Командный"},
        {"УКо", "113194А"},
        {"УГ", "А"},
        {"УК", "Объединенный военный комиссариат Хамовнического района города Москвы"},
        {"УО", "Команда 12/345"},
        {"УС", "Специальный"},
        {"УОт", "Снята с воинского учета по возрасту"},
        {"КАР", "Специалист по кадрам"},
        {"КАИ", "КОНСТАНТИНОПОЛЬСКАЯ Е.В."},
        {"КАД", "02.11.2018"},
        {"ДС", "Имеет удостоверение ветерана труда"},
        {"УВЛО", "По собственному желанию, пункт 3 части первой статьи 77 Трудового кодекса Российской Федерации"},
        {"УВЛЧ", "31.12.2019"},
        {"УВЛН", "1245/ЗП-12"},
        {"УВЛД", "31.12.2019"},
    };
    card.Displays = {
        {"EditCitizen", "РОССИЯ"},
        {"EditARus", "Россия, 119019, Москва г, Гоголевский б-р, д. 11, кв. 45"},
        {"EditSpecialPFARus", "Россия, 119021, Москва г, Тимура Фрунзе ул, д. 24, кв. 112"},
    };
    card.Tables = {
        {"PanelObrazov1",
         {{{"ОВУ", "Российская академия народного хозяйства и государственной службы"},
           {"ОВД", "Удостоверение"},
           {"ОВДс", "ВСГ"},
           {"ОВДн", "180000123456"},
           {"ОВДд", "30.06.2012"},
           {"ОВДк", "Менеджер"},
           {"ОВДна", "Государственное и муниципальное управление"},
           {"ОВК1", "080504.65"}}}},
        {"PanelObrazov2",
         {{{"ОПУ", "Институт экономики Российской академии наук"},
           {"ОПД", "Диплом кандидата наук"},
           {"ОПДн", "180000123458"},
           {"ОПДд", "30.06.2015"},
           {"ОПДна", "Экономическая теория"}}}},
        {"PanelFamily",
         {{{"СЕР", "Дочь"},
           {"СЕФ", "ВЕРХОВСКАЯ-БЕЛЯЕВА"},
           {"СЕИ", "АНАСТАСИЯ"},
           {"СЕО", "ВЛАДИМИРОВНА"},
           {"СЕД", "15.03.2010"}}}},
        {"PanelPriPere",
         {{{"ИДД", "01.03.2017"},
           {"ИСП", "Централизованная бухгалтерия"},
           {"ИДЛ", "Специалист по кадрам"},
           {"ИОК", "999 999.99"},
           {"ИНД", "150 000.00"},
           {"ИОС", basis}},
          {{"ИДД", "01.09.2018"},
           {"ИСП", "Делопроизводство"},
           {"ИДЛ", "Электромонтажник"},
           {"ИОК", "45 000.00"},
           {"ИОС", basis}}}},
        {"PanelZvanie",
         {{{"ЗД", "01.03.2017"},
           {"ЗН", "Советник государственной гражданской службы Российской Федерации 3 класса"},
           {"ЗР", "999 999.99"},
           {"ЗО", "Указ № 1245/ЗП-12"}}}},
        {"PanelAttestat",
         {{{"АД", "10.01.2018"},
           {"АК", "Соответствует замещаемой должности"},
           {"АДН", "1245/ЗП-12"},
           {"АДД", "10.01.2018"},
           {"АО", basis}}}},
        {"PanelKvalifik",
         {{{"КДНо", "01.02.2018"},
           {"КДОо", "28.02.2018"},
           {"КВП", "Краткосрочное"},
           {"КНУ", "Институт повышения квалификации"},
           {"КМН", "г. Москва"},
           {"КДН", "Удостоверение"},
           {"КСД", "ПК"},
           {"КНД", "180000123459"},
           {"КД", "28.02.2018"},
           {"КО", basis}}}},
        {"PanelPrPerepodg",
         {{{"ПДНо", "01.09.2018"},
           {"ПДОо", "30.06.2019"},
           {"ПС", "Делопроизводство"},
           {"ПДД", "Диплом"},
           {"ПДС", "ПП"},
           {"ПДН", "180000123460"},
           {"ПД", "30.06.2019"},
           {"ПО", basis}}}},
        {"PanelNagr",
         {{{"НН", "Почетная грамота Министерства труда и социальной защиты"},
           {"НД", "Приказ"},
           {"НДН", "1245/ЗП-12"},
           {"НДД", "01.03.2017"}}}},
        {"PanelOtp",
         {{{"ОТВ", "Ежегодный основной оплачиваемый"},
           {"ОТПН", "01.03.2017"},
           {"ОТПО", "28.02.2018"},
           {"ОТЧ", "28"},
           {"ОТН", "01.07.2017"},
           {"ОТО", "28.07.2017"},
           {"ОТОС", basis}}}},
        {"PanelSocLg",
         {{{"ЛН", "Компенсация стоимости проезда к месту отдыха"},
           {"ЛДН", "1245/ЗП-12"},
           {"ЛДД", "01.03.2017"},
           {"ЛО", "Закон Российской Федерации № 4520-1"}}}},
    };
    return card;
}

}  // namespace card_test
