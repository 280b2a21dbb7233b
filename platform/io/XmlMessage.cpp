/*
 * Reads a flat XML message into a map from child name to text, from which the getters take
 * numbers. loadFromBuffer() lets the parser drive two handlers: RootChildren collects the texts,
 * and EntityRefusal throws at the first entity declaration, which ends the parse in the same catch
 * as malformed input.
 */
#include "io/XmlMessage.h"

#include <Poco/SAX/DeclHandler.h>
#include <Poco/SAX/DefaultHandler.h>
#include <Poco/SAX/SAXParser.h>
#include <Poco/XML/XMLException.h>

#include "core/Log.h"
#include "core/Strings.h"

namespace {

using Poco::XML::XMLString;

/// Builds no tree, so nesting costs no stack.
class RootChildren : public Poco::XML::DefaultHandler {
public:
    void startElement(const XMLString&, const XMLString& localName, const XMLString& qualifiedName,
                      const Poco::XML::Attributes&) override {
        // The root is at depth 1 and its children at 2. Deeper elements open no entry, and their
        // text is added to that of the child around them.
        if (++depth != CHILD_DEPTH) return;
        // Of several children with one name the first wins; the others get a null pointer and
        // their text is dropped. The pointer stays valid because a map does not move its entries.
        const auto [entry, isFirst] = texts.try_emplace(qualifiedName.empty() ? localName : qualifiedName);
        currentText = isFirst ? &entry->second : nullptr;
    }

    void endElement(const XMLString&, const XMLString&, const XMLString&) override {
        if (depth-- == CHILD_DEPTH) currentText = nullptr;
    }

    // The parser may deliver one text in several pieces, hence the appending.
    void characters(const Poco::XML::XMLChar* text, int start, int length) override {
        if (currentText) currentText->append(text + start, length);
    }

    std::map<std::string, std::string> texts;

private:
    static constexpr int CHILD_DEPTH = 2;

    int depth = 0;
    std::string* currentText = nullptr;
};

/// Without entities, a document can neither grow as it is read nor name a file.
class EntityRefusal : public Poco::XML::DeclHandler {
public:
    void internalEntityDecl(const XMLString& name, const XMLString&) override { refuse(name); }
    void externalEntityDecl(const XMLString& name, const XMLString*, const XMLString&) override { refuse(name); }
    void attributeDecl(const XMLString&, const XMLString&, const XMLString*, const XMLString*) override {}
    void elementDecl(const XMLString&, const XMLString&) override {}

private:
    // The declaration alone is enough, even if the entity is never used.
    static void refuse(const XMLString& name) { throw Poco::XML::XMLException("Entities are not accepted", name); }
};

} // namespace

bool ofXml::loadFromBuffer(const std::string& text) {
    using Poco::XML::XMLReader;
    // Both handlers are declared before the parser, which keeps pointers to them, and so outlive
    // it.
    RootChildren children;
    EntityRefusal refusal;
    try {
        Poco::XML::SAXParser parser;
        parser.setFeature(XMLReader::FEATURE_NAMESPACES, false);
        parser.setFeature(XMLReader::FEATURE_EXTERNAL_GENERAL_ENTITIES, false);
        parser.setFeature(XMLReader::FEATURE_EXTERNAL_PARAMETER_ENTITIES, false);
        parser.setProperty(XMLReader::PROPERTY_DECLARATION_HANDLER, static_cast<Poco::XML::DeclHandler*>(&refusal));
        parser.setContentHandler(&children);
        parser.parseMemoryNP(text.data(), text.size());
    } catch (const Poco::Exception& error) {
        ofLogError("ofXml") << "could not parse the message: " << error.message();
        return false;
    }
    // Reached only after a complete parse, so a rejected message leaves the earlier values in
    // place.
    values = std::move(children.texts);
    return true;
}

int ofXml::getIntValue(const std::string& name) const {
    return leadingInt(getValue(name));
}

float ofXml::getFloatValue(const std::string& name) const {
    const double value = leadingDouble(getValue(name));
    // A text of 1e39 is a valid double but exceeds a float's limit of about 3.4e38, where the
    // conversion would be undefined.
    return fitsFloat(value) ? static_cast<float>(value) : 0;
}

std::string ofXml::getValue(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}
