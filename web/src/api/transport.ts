// graphql-request and the GraphQL printer and parser it brings: loaded with the first request
// (client.ts), so the login screen paints without them.
export { request } from "graphql-request";
