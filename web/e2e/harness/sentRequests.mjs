// What the page sent, as it sent it: requests sent at once can reach the back-end in another order.

/**
 * From now on, the variables of every request of this operation the page sends, in sending order.
 * @param {import("playwright-core").Page} page @param {string} operation
 */
export function sentVariables(page, operation) {
  /** @type {any[]} */
  const sent = [];
  page.on("request", (request) => {
    if (request.method() !== "POST" || !request.url().endsWith("/graphql")) return;
    const body = request.postDataJSON();
    if (body?.operationName === operation) sent.push(body.variables);
  });
  return sent;
}
