// Report templates are UTF-8 XML files:
//
//   <ormeta-report>
//     <page name="Page1" orientation="portrait|landscape" paper-width="215.9" paper-height="279.4"
//           margin-left="15" margin-right="5" margin-top="10" margin-bottom="10" visible="true">
//       <report-title name=".." height="36.6" grows="true"> objects </report-title>   once, first sheet
//       <page-header ...> objects </page-header>                                     top of every sheet
//       <page-footer ...> objects </page-footer>                                     bottom of every sheet
//       <data name=".." dataset="frUserDataset3" height="58" grows="true">          once per record
//         <header ...> objects </header>      before the first record (only if there is one); with
//                                             repeat="true" also atop every further sheet of the band
//         <footer ...> objects </footer>      after the last record
//         objects, and nested <data> bands printed after every record (details)
//       </data>
//       objects placed directly on the page (first sheet, from the printable area's corner)
//     </page>
//   </ormeta-report>
//
// Bands take name, height, grows, visible. Objects (positions and sizes in mm from the band's corner):
//   <text name left top width height font="Arial" size="9.75" bold italic underline
//         frame="all | left top right bottom" frame-width="0.2" align="left|center|right"
//         valign="top|middle|bottom" wrap="true" grows widens shrinks gap="0.5" place="left|center|right"
//         follows="OtherField" left-as="OtherField" visible>text, with [Date] [Page#] [TotalPages#]
//         and [Variable] expressions</text>
//   <picture name left top width height stretch autosize frame place visible/>   image set by code
//   <crosstab name left top cell-height="5.8" min-cell-width="21.2" gap="0.8" header-rows="0"
//             header-columns="0" font size bold visible/>                         cells set by code
// Booleans are "true"/"false", numbers use a decimal point. Names are unique within a template.
// Unknown elements or attributes are errors, so a misspelt template fails loudly.
#include "reports/engine/template_loader.h"

#include "qt/text_convert.h"

#include <QSet>
#include <QXmlStreamReader>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Walks the XML once, depth first, with a single stream reader. Each Read method starts with the
// reader on its element's start tag and reads that element's attributes first. It then pulls
// children with NextChild until the matching end tag, so it returns with the reader on its own end
// tag and the caller's loop carries on from there. Any error throws ETemplateError at once, so no
// half-built template is returned.
class TemplateParser {
public:
    explicit TemplateParser(const QByteArray& xml) : Xml(xml) {}

    std::unique_ptr<TReportTemplate> Parse()
    {
        auto result = std::make_unique<TReportTemplate>();
        // The root must be the first start element; NextElement passes over any tokens that are
        // not start elements before it.
        if (!NextElement() || Xml.name() != "ormeta-report"_L1)
            Fail(Tr3("очікувався елемент <ormeta-report>", "ожидался элемент <ormeta-report>",
                     "element <ormeta-report> expected"));
        // An empty allowed list makes any attribute on the root an error.
        CheckAttributes({});
        while (NextChild()) {
            if (Xml.name() != "page"_L1)
                UnknownElement();
            result->Pages.push_back(ReadPage());
        }
        // This check runs after the root's end tag has been reached, so the reported line is that
        // of the closing tag.
        if (result->Pages.empty())
            Fail(Tr3("шаблон не має жодної сторінки", "в шаблоне нет ни одной страницы", "the template has no page"));
        return result;
    }

private:
    // Every method shares the reader's current token. Because name() and attributes() always
    // describe the element reached last, a method must read all its attributes before it calls
    // NextChild or readElementText.
    QXmlStreamReader Xml;
    // Holds every name seen so far in the whole template, pages and objects together. So a text
    // cannot share a name with a page, or with an object on another page.
    QSet<QString> Names;

    // The reported line is wherever the reader has stopped. For checks made after a child loop,
    // that is the element's end tag, not its start.
    [[noreturn]] void Fail(const QString& what)
    {
        throw ETemplateError(Tr3("рядок %1: %2", "строка %1: %2", "line %1: %2").arg(Xml.lineNumber()).arg(what));
    }

    [[noreturn]] void UnknownElement()
    {
        Fail(Tr3("невідомий елемент <%1>", "неизвестный элемент <%1>", "unknown element <%1>")
                 .arg(Xml.name().toString()));
    }

    // Called after reads, so a malformed file fails with the reader's own message instead of
    // passing for a template that simply ended.
    void CheckXml()
    {
        if (Xml.hasError())
            Fail(Tr3("пошкоджений XML (%1)", "поврежденный XML (%1)", "damaged XML (%1)").arg(Xml.errorString()));
    }

    // Moves to the first start element of the document.
    bool NextElement()
    {
        while (!Xml.atEnd()) {
            Xml.readNext();
            if (Xml.isStartElement())
                return true;
        }
        // Without this, an unreadable file would be reported only as a missing root element.
        CheckXml();
        return false;
    }

    // Moves to the next child element of the current element; false at its end tag.
    bool NextChild()
    {
        // readNextStartElement returns false both at the end tag and on an error. CheckXml tells
        // the two apart, so a broken file does not pass as an element with no more children.
        const bool found = Xml.readNextStartElement();
        CheckXml();
        return found;
    }

    // Names are compared exactly, case included. Each element calls this on entry, before reading
    // any value.
    void CheckAttributes(std::initializer_list<QLatin1StringView> allowed)
    {
        for (const auto& attribute : Xml.attributes()) {
            bool known = false;
            for (auto name : allowed)
                known = known || attribute.name() == name;
            if (!known)
                Fail(Tr3("невідомий атрибут %1 елемента <%2>", "неизвестный атрибут %1 элемента <%2>",
                         "unknown attribute %1 of element <%2>")
                         .arg(attribute.name().toString(), Xml.name().toString()));
        }
    }

    // A missing attribute gives the fallback. A present but empty one gives the empty string,
    // which Flag and Choice then treat as missing.
    QString Text(QLatin1StringView name, const QString& fallback = {})
    {
        return Xml.attributes().hasAttribute(name) ? Xml.attributes().value(name).toString() : fallback;
    }

    double Number(QLatin1StringView name, double fallback)
    {
        if (!Xml.attributes().hasAttribute(name))
            return fallback;
        bool ok = false;
        const double value = Xml.attributes().value(name).toDouble(&ok);
        // Accepts 0 to 10000 inclusive. For example, "-1", "12000" and "1,5" all fail.
        if (!ok || value < 0 || value > 10000)
            Fail(Tr3("атрибут %1 має бути невід'ємним числом", "атрибут %1 должен быть неотрицательным числом",
                     "attribute %1 must be a non-negative number")
                     .arg(QString(name)));
        return value;
    }

    // Goes through Number, so the same 0 to 10000 range holds. "2" passes and "2.5" fails as not
    // whole.
    int Integer(QLatin1StringView name, int fallback)
    {
        const double value = Number(name, fallback);
        if (value != static_cast<int>(value))
            Fail(Tr3("атрибут %1 має бути цілим числом", "атрибут %1 должен быть целым числом",
                     "attribute %1 must be a whole number")
                     .arg(QString(name)));
        return static_cast<int>(value);
    }

    // A missing or empty value gives the fallback. Only the exact lowercase words count, so "True"
    // or "1" fails.
    bool Flag(QLatin1StringView name, bool fallback)
    {
        const QString value = Text(name);
        if (value.isEmpty())
            return fallback;
        if (value == "true"_L1)
            return true;
        if (value == "false"_L1)
            return false;
        Fail(Tr3("атрибут %1 має бути true або false", "атрибут %1 должен быть true или false",
                 "attribute %1 must be true or false")
                 .arg(QString(name)));
    }

    // The first matching word wins, and an empty value gives the fallback. For example, align=""
    // gives Left, while align="centre" fails and the message names both the value and the
    // attribute.
    template <typename T>
    T Choice(QLatin1StringView name, std::initializer_list<std::pair<QLatin1StringView, T>> choices, T fallback)
    {
        const QString value = Text(name);
        if (value.isEmpty())
            return fallback;
        for (const auto& [word, result] : choices)
            if (value == word)
                return result;
        Fail(Tr3("недопустиме значення «%1» атрибута %2", "недопустимое значение «%1» атрибута %2",
                 "invalid value «%1» of attribute %2")
                 .arg(value, QString(name)));
    }

    // Words are split on spaces with empty words skipped, and their sides are ORed together. So
    // "left left", "all top" and "top  bottom" are all accepted, and a missing attribute gives
    // FrameNone.
    uint8_t Frame()
    {
        uint8_t sides = FrameNone;
        const auto words = Text("frame"_L1).split(u' ', Qt::SkipEmptyParts);
        for (const auto& word : words)
            sides |= FrameSide(word);
        return sides;
    }

    uint8_t FrameSide(const QString& word)
    {
        if (word == "all"_L1)
            return FrameAll;
        if (word == "left"_L1)
            return FrameLeft;
        if (word == "top"_L1)
            return FrameTop;
        if (word == "right"_L1)
            return FrameRight;
        if (word == "bottom"_L1)
            return FrameBottom;
        Fail(Tr3("недопустиме значення «%1» атрибута frame", "недопустимое значение «%1» атрибута frame",
                 "invalid value «%1» of attribute frame")
                 .arg(word));
    }

    // A nameless element that is allowed to be nameless returns the empty name without recording
    // it. So any number of unnamed bands can coexist, while every given name must be new.
    QString UniqueName(bool required)
    {
        const QString name = Text("name"_L1);
        if (name.isEmpty()) {
            if (required)
                Fail(Tr3("елемент <%1> без імені", "элемент <%1> без имени", "element <%1> without a name")
                         .arg(Xml.name().toString()));
            return name;
        }
        if (Names.contains(name))
            Fail(Tr3("ім'я %1 повторюється", "имя %1 повторяется", "name %1 occurs twice").arg(name));
        Names.insert(name);
        return name;
    }

    // Every kind of object passes through here, but CheckAttributes has already limited which of
    // these attributes may appear. The others take their defaults: a band always gets left 0, and
    // a cross tab gets width and height 0.
    void ReadCommon(TReportObject& object)
    {
        // Only bands may be nameless; texts, pictures and cross tabs must have a name.
        object.Name = UniqueName(object.Kind != TObjectKind::Band);
        object.Visible = Flag("visible"_L1, true);
        object.Left = Number("left"_L1, 0);
        object.Top = Number("top"_L1, 0);
        object.Width = Number("width"_L1, 0);
        object.Height = Number("height"_L1, 0);
        object.Placement = Choice<TPlacement>(
            "place"_L1,
            {{"left"_L1, TPlacement::AtLeft}, {"center"_L1, TPlacement::Centered}, {"right"_L1, TPlacement::RightAligned}},
            TPlacement::AtLeft);
        object.Follows = Text("follows"_L1);
        object.LeftAs = Text("left-as"_L1);
    }

    TReportFont Font()
    {
        TReportFont font;
        // Family and size keep TReportFont's own defaults when unset, while the three style flags
        // are set to false explicitly.
        font.Family = Text("font"_L1, font.Family);
        font.Size = Number("size"_L1, font.Size);
        // Number already refuses negatives; this also refuses sizes from 0 up to just below 1,
        // such as size="0.5".
        if (font.Size < 1)
            Fail(Tr3("розмір шрифту менший за 1", "размер шрифта меньше 1", "font size less than 1"));
        font.Bold = Flag("bold"_L1, false);
        font.Italic = Flag("italic"_L1, false);
        font.Underline = Flag("underline"_L1, false);
        return font;
    }

    // Reads the page's layout attributes and checks the printable area first. It then dispatches
    // each child by its element name: the three single bands, any number of data bands, or plain
    // objects.
    std::unique_ptr<TReportPage> ReadPage()
    {
        CheckAttributes({"name"_L1, "orientation"_L1, "paper-width"_L1, "paper-height"_L1, "margin-left"_L1,
                         "margin-right"_L1, "margin-top"_L1, "margin-bottom"_L1, "visible"_L1});
        auto page = std::make_unique<TReportPage>();
        page->Name = UniqueName(true);
        page->Visible = Flag("visible"_L1, true);
        page->Landscape =
            Choice<bool>("orientation"_L1, {{"portrait"_L1, false}, {"landscape"_L1, true}}, false);
        page->PaperWidth = Number("paper-width"_L1, page->PaperWidth);
        page->PaperHeight = Number("paper-height"_L1, page->PaperHeight);
        page->MarginLeft = Number("margin-left"_L1, page->MarginLeft);
        page->MarginRight = Number("margin-right"_L1, page->MarginRight);
        page->MarginTop = Number("margin-top"_L1, page->MarginTop);
        page->MarginBottom = Number("margin-bottom"_L1, page->MarginBottom);
        // Both printable dimensions must be at least 10. This is checked before any child is read,
        // so the error points at the page's start tag.
        if (page->PrintableWidth() < 10 || page->PrintableHeight() < 10)
            Fail(Tr3("поля не залишають місця для друку", "поля не оставляют места для печати",
                     "the margins leave no room to print"));
        // Children may come in any order, and data bands keep their document order in DataBands.
        while (NextChild()) {
            const auto name = Xml.name();
            if (name == "report-title"_L1)
                SetOnce(page->ReportTitle, ReadBand(TBandKind::ReportTitle));
            else if (name == "page-header"_L1)
                SetOnce(page->PageHeader, ReadBand(TBandKind::PageHeader));
            else if (name == "page-footer"_L1)
                SetOnce(page->PageFooter, ReadBand(TBandKind::PageFooter));
            else if (name == "data"_L1)
                page->DataBands.push_back(ReadBand(TBandKind::Data));
            else if (auto object = ReadObject())
                page->PageObjects.push_back(std::move(object));
            else
                UnknownElement();
        }
        return page;
    }

    // ReadBand runs first, as this method's argument, so a second band is read in full before it
    // is refused. The reported line is therefore its end tag.
    void SetOnce(std::unique_ptr<TReportBand>& slot, std::unique_ptr<TReportBand> band)
    {
        if (slot)
            Fail(Tr3("друга смуга того ж виду на сторінці", "вторая полоса того же вида на странице",
                     "a second band of the same kind on the page"));
        slot = std::move(band);
    }

    // The method is recursive: a data band may hold further data bands to any depth, each with its
    // own header and footer.
    std::unique_ptr<TReportBand> ReadBand(TBandKind kind)
    {
        // The allowed attributes depend on the kind of band: dataset is allowed only on data
        // bands, and repeat only on their headers.
        if (kind == TBandKind::Data)
            CheckAttributes({"name"_L1, "height"_L1, "grows"_L1, "visible"_L1, "dataset"_L1});
        else if (kind == TBandKind::Header)
            CheckAttributes({"name"_L1, "height"_L1, "grows"_L1, "visible"_L1, "repeat"_L1});
        else
            CheckAttributes({"name"_L1, "height"_L1, "grows"_L1, "visible"_L1});
        auto band = std::make_unique<TReportBand>();
        band->BandKind = kind;
        ReadCommon(*band);
        // repeat and dataset are read for every kind of band. Where CheckAttributes forbade them
        // they are absent, so they come out as false and an empty string.
        band->Grows = Flag("grows"_L1, false);
        band->Repeats = Flag("repeat"_L1, false);
        band->DataSet = Text("dataset"_L1);
        while (NextChild()) {
            const auto name = Xml.name();
            // header, footer and nested data are recognised only inside a data band. Inside any
            // other band they fall through to ReadObject and then to UnknownElement.
            if (kind == TBandKind::Data && name == "header"_L1)
                SetOnce(band->HeaderBand, ReadBand(TBandKind::Header));
            else if (kind == TBandKind::Data && name == "footer"_L1)
                SetOnce(band->FooterBand, ReadBand(TBandKind::Footer));
            else if (kind == TBandKind::Data && name == "data"_L1)
                band->Details.push_back(ReadBand(TBandKind::Data));
            else if (auto object = ReadObject())
                band->Objects.push_back(std::move(object));
            else
                UnknownElement();
        }
        return band;
    }

    // Reads a text, picture or cross tab at the current element; null for any other element.
    std::unique_ptr<TReportObject> ReadObject()
    {
        const auto name = Xml.name();
        if (name == "text"_L1)
            return ReadText();
        if (name == "picture"_L1)
            return ReadPicture();
        if (name == "crosstab"_L1)
            return ReadCrossTab();
        return nullptr;
    }

    // All attributes are read before readElementText, which moves the reader over the content to
    // the end tag.
    std::unique_ptr<TReportObject> ReadText()
    {
        CheckAttributes({"name"_L1, "visible"_L1, "left"_L1, "top"_L1, "width"_L1, "height"_L1, "place"_L1,
                         "follows"_L1, "left-as"_L1, "font"_L1, "size"_L1, "bold"_L1, "italic"_L1, "underline"_L1,
                         "frame"_L1, "frame-width"_L1, "align"_L1, "valign"_L1, "wrap"_L1, "grows"_L1,
                         "widens"_L1, "shrinks"_L1, "gap"_L1});
        auto text = std::make_unique<TReportText>();
        ReadCommon(*text);
        text->Font = Font();
        text->Frame = Frame();
        text->FrameWidth = Number("frame-width"_L1, text->FrameWidth);
        text->HAlign = Choice<THorzAlign>(
            "align"_L1, {{"left"_L1, THorzAlign::Left}, {"center"_L1, THorzAlign::Center}, {"right"_L1, THorzAlign::Right}},
            THorzAlign::Left);
        text->VAlign = Choice<TVertAlign>(
            "valign"_L1,
            {{"top"_L1, TVertAlign::Top}, {"middle"_L1, TVertAlign::Middle}, {"bottom"_L1, TVertAlign::Bottom}},
            TVertAlign::Top);
        // Wrapping is on unless wrap="false", while growing, widening and shrinking are off unless
        // asked for.
        text->WordWrap = Flag("wrap"_L1, true);
        text->Grows = Flag("grows"_L1, false);
        text->Widens = Flag("widens"_L1, false);
        text->Shrinks = Flag("shrinks"_L1, false);
        text->Gap = Number("gap"_L1, text->Gap);
        // The element text is taken verbatim, square-bracket expressions included. A child element
        // inside it makes the reader fail, and CheckXml below reports that.
        text->Text = Xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        CheckXml();
        return text;
    }

    std::unique_ptr<TReportObject> ReadPicture()
    {
        CheckAttributes({"name"_L1, "visible"_L1, "left"_L1, "top"_L1, "width"_L1, "height"_L1, "place"_L1,
                         "follows"_L1, "left-as"_L1, "stretch"_L1, "autosize"_L1, "frame"_L1});
        auto picture = std::make_unique<TReportPicture>();
        ReadCommon(*picture);
        picture->Stretch = Flag("stretch"_L1, false);
        picture->AutoSize = Flag("autosize"_L1, false);
        picture->Frame = Frame();
        // Pictures carry no content: their image is not read from the template.
        SkipContent();
        return picture;
    }

    std::unique_ptr<TReportObject> ReadCrossTab()
    {
        CheckAttributes({"name"_L1, "visible"_L1, "left"_L1, "top"_L1, "cell-height"_L1, "min-cell-width"_L1,
                         "gap"_L1, "header-rows"_L1, "header-columns"_L1, "font"_L1, "size"_L1, "bold"_L1,
                         "italic"_L1, "underline"_L1});
        auto table = std::make_unique<TReportCrossTab>();
        ReadCommon(*table);
        table->CellHeight = Number("cell-height"_L1, table->CellHeight);
        table->MinCellWidth = Number("min-cell-width"_L1, table->MinCellWidth);
        table->Gap = Number("gap"_L1, table->Gap);
        // Missing values give 0; values that are not whole numbers fail.
        table->HeaderRows = Integer("header-rows"_L1, 0);
        table->HeaderColumns = Integer("header-columns"_L1, 0);
        table->Font = Font();
        // Number allows 0, so cell heights below 1 mm, such as 0.8, are refused here.
        if (table->CellHeight < 1)
            Fail(Tr3("висота клітинки менша за 1 мм", "высота ячейки меньше 1 мм", "cell height less than 1 mm"));
        SkipContent();
        return table;
    }

    // Consumes the rest of an element that must be empty. NextChild returns false at its end tag
    // and leaves the reader where the caller's loop expects it, while any child element fails.
    void SkipContent()
    {
        if (NextChild())
            UnknownElement();
    }
};

} // namespace

// A fresh parser is made for each call, so names are checked within one template only. Failure
// arrives as an ETemplateError, never as a null result.
std::unique_ptr<TReportTemplate> ParseReportTemplate(const QByteArray& xml)
{
    return TemplateParser(xml).Parse();
}
