#pragma once

// The functions that the expressions of property schemas can call.

#include <QString>

#include <optional>
#include <vector>

class IHXVEObject;

enum XQRDataType : unsigned char { XQROtherType = 0, XQRInteger = 10, XQRBoolean = 13 };
enum class XQRDataMatchType { NoMatch, Match };

/// An argument of a call: a property, with the value that it is about to get.
struct IXQRVarNode
{
    QString name;
    XQRDataType dataType;
    int intValue;
};
using IXQRNodeList = std::vector<IXQRVarNode>;

/// The result of a call. One that is left unwritten is null.
class IXQRData
{
public:
    void setBool(bool value) { m_value = value; }
    std::optional<bool> value() const { return m_value; }

private:
    std::optional<bool> m_value;
};

class CXQRCustomFunction
{
public:
    virtual ~CXQRCustomFunction() = default;

    virtual QString name() const = 0;
    virtual XQRDataType resultDataType() const = 0;
    virtual XQRDataMatchType matchParamObj(const IXQRNodeList& params) const = 0;
    /// Called only with parameters that match.
    virtual void executeExcludeParams(const IXQRNodeList& params, IXQRData* result) const = 0;
    /// The object whose expression is being evaluated.
    virtual void setObject(IHXVEObject* object) = 0;

protected:
    static XQRDataMatchType doMatchParams(const IXQRNodeList& params, const std::vector<XQRDataType>& types);
};

/// A function of the object whose expression calls it.
class JUVACustomFunction : public CXQRCustomFunction
{
public:
    void setObject(IHXVEObject* object) final { m_object = object; }

protected:
    IHXVEObject* object() const { return m_object; }

private:
    IHXVEObject* m_object = nullptr;
};

class XQRFunctionCenter
{
public:
    /// The function stays the caller's. Of several with one name, the latest is called.
    void Register(CXQRCustomFunction* function);
    void unregister(CXQRCustomFunction* function);

    /// Nothing when there is no such function for these parameters, or when it gives no result.
    std::optional<bool> call(const QString& name, IHXVEObject* object, const IXQRNodeList& params) const;

private:
    std::vector<CXQRCustomFunction*> m_functions;
};

class XQREngine
{
public:
    XQRFunctionCenter* functionCenter() { return &m_functionCenter; }

private:
    XQRFunctionCenter m_functionCenter;
};

XQREngine* xqrEngine();
