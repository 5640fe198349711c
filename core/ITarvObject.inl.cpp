/*
 * Turns an object into printable text: the default description is whatever the virtual `print`
 * writes to a string stream, so a class that overrides `print` changes its description too, and
 * `print` in turn asks the virtual getters for name and type.
 */
#include "core/ITarvObject.hpp"

#include "core/IInformation.hpp"
#include "core/TypeName.hpp"
#include "mardek/Check.hpp"

namespace tarvo::core {

boost::shared_ptr<IInformation> ITarvObject::information() const
{
    MARDEK_PRECONDITION(m_info, "This TarvObject do not have an Information setted.");
    return do_get_information();
}

void ITarvObject::print(std::ostream& stream, std::string indent, std::string title) const
{
    const std::string own_name = name();
    stream << indent << (title.empty() ? "TarvObject" : title) << '\n';
    stream << indent << "  Name: " << (own_name.empty() ? "(anonymous)" : '"' + own_name + '"') << '\n';
    stream << indent << "  C++ Type: " << type_name() << '\n';
    // The cast to void gives the address of the complete object, even when this base lies at an
    // offset inside it.
    stream << indent << "  Mem. Location: " << std::showbase << dynamic_cast<const void*>(this) << '\n';
    stream << indent << "  Information: " << (m_info ? m_info->description() : "<null>") << '\n';
}

std::string ITarvObject::do_get_type_name() const
{
    return name_of(typeid(*this));
}

std::string ITarvObject::do_get_description() const
{
    std::ostringstream text;
    print(text, "");
    return text.str();
}

} // namespace tarvo::core
