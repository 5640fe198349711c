#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <iosfwd>
#include <string>

namespace tarvo::core {

class IInformation;

/// The base of topologies, geometries, grid parts and grid functions: an object with a name, an optional information
/// record and a printable description.
class ITarvObject : public boost::enable_shared_from_this<ITarvObject> {
public:
    ITarvObject() = default;
    ITarvObject(const ITarvObject&) = delete;
    ITarvObject& operator=(const ITarvObject&) = delete;
    virtual ~ITarvObject() = default;

    std::string name() const { return do_get_name(); }
    void set_name(const std::string& name) { do_set_name(name); }

    /// Refuses when the object has no information record.
    boost::shared_ptr<IInformation> information() const;
    void set_information(boost::shared_ptr<IInformation> information) { do_set_information(std::move(information)); }

    std::string type_name() const { return do_get_type_name(); }
    std::string description() const { return do_get_description(); }

    /// Writes the description, each line begun by `indent`. Leaves the stream's `showbase` flag on.
    virtual void print(std::ostream& stream, std::string indent, std::string title) const;
    void print(std::ostream& stream, std::string indent) const { print(stream, std::move(indent), ""); }

protected:
    virtual boost::shared_ptr<IInformation> do_get_information() const { return m_info; }
    virtual void do_set_information(boost::shared_ptr<IInformation> information) { m_info = std::move(information); }
    virtual std::string do_get_name() const { return m_name; }
    virtual void do_set_name(const std::string& name) { m_name = name; }
    virtual std::string do_get_type_name() const;
    virtual std::string do_get_description() const;

private:
    boost::shared_ptr<IInformation> m_info;
    std::string m_name;
};

} // namespace tarvo::core
